#pragma once

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace quillet {

// The faults a handler does not expect. Each one ends the running handler and is shown by the general error
// display; nothing the handler would have committed afterwards is committed.
enum class FaultKind {
    Conversion,        // a text that is not a number
    InvalidOperation,  // e.g. square root of a negative number, 0/0
    DivisionByZero,
    Overflow,   // a value beyond the range of a double
    FileWrite,  // a file that cannot be created or written
    FileRead,   // a file that exists but cannot be read
};

class Fault : public std::runtime_error {
public:
    Fault(FaultKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FaultKind kind() const { return kind_; }

private:
    FaultKind kind_;
};

[[noreturn]] void ThrowConversionFault(const std::string& text);
[[noreturn]] void ThrowFloatingFault(FaultKind kind);

// Whether a floating-point fault (division by zero, overflow, an invalid operation) was raised since the flags were
// last cleared; clears them.
bool ClearFloatingFaults();

// Watches the floating-point status flags over a stretch of arithmetic. The flags are only read, never trapped:
// construct before the arithmetic, call Check() after it.
class FloatingPointWatch {
public:
    FloatingPointWatch();
    // Throws the fault of the first exception the arithmetic most likely raised first: a division by zero or an
    // overflow produces an infinity whose later use may also raise "invalid", so those two take precedence.
    void Check() const;
};

// Evaluates f() under a FloatingPointWatch and returns its value. The value passes through a volatile so that the
// arithmetic is done, and done before the flags are read, whatever the optimiser thinks of its side effects.
template <class F>
double Checked(F&& f)
{
    FloatingPointWatch watch;
    volatile double result = f();
    watch.Check();
    return result;
}

// Evaluates f() as Checked does, but a floating-point fault or a value that is not finite gives nothing instead of a
// Fault, and the flags the arithmetic raised are cleared, so no later watch takes them for its own. For figures that
// come beside a result and must never stop it.
template <class F>
std::optional<double> Unfaulted(F&& f)
{
    const FloatingPointWatch watch;
    volatile double result = f();
    if (ClearFloatingFaults())
        return std::nullopt;
    const double value = result;
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace quillet
