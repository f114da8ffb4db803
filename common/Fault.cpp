#include "common/Fault.h"

#include <cfenv>

namespace quillet {

void ThrowConversionFault(const std::string& text)
{
    throw Fault(FaultKind::Conversion, "'" + text + "' is not a valid number.");
}

void ThrowFloatingFault(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        throw Fault(kind, "Floating point division by zero.");
    case FaultKind::Overflow:
        throw Fault(kind, "Floating point overflow.");
    case FaultKind::InvalidOperation:
    default:
        throw Fault(FaultKind::InvalidOperation, "Invalid floating point operation.");
    }
}

namespace {

// The flags a watch reports; inexact and underflow are raised by nearly every sum and say nothing wrong.
constexpr int kWatchedFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

}  // namespace

FloatingPointWatch::FloatingPointWatch()
{
    // Clearing rewrites the whole floating-point environment (on x86 the x87 part goes through memory) and costs ten
    // times a test, and a watch nearly always starts with the flags clear already.
    if (std::fetestexcept(kWatchedFlags))
        std::feclearexcept(kWatchedFlags);
}

bool ClearFloatingFaults()
{
    if (!std::fetestexcept(kWatchedFlags))
        return false;
    std::feclearexcept(kWatchedFlags);
    return true;
}

void FloatingPointWatch::Check() const
{
    const int raised = std::fetestexcept(kWatchedFlags);
    if (raised & FE_DIVBYZERO)
        ThrowFloatingFault(FaultKind::DivisionByZero);
    if (raised & FE_OVERFLOW)
        ThrowFloatingFault(FaultKind::Overflow);
    if (raised & FE_INVALID)
        ThrowFloatingFault(FaultKind::InvalidOperation);
}

}  // namespace quillet
