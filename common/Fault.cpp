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

FloatingPointWatch::FloatingPointWatch()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void FloatingPointWatch::Check() const
{
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (raised & FE_DIVBYZERO)
        ThrowFloatingFault(FaultKind::DivisionByZero);
    if (raised & FE_OVERFLOW)
        ThrowFloatingFault(FaultKind::Overflow);
    if (raised & FE_INVALID)
        ThrowFloatingFault(FaultKind::InvalidOperation);
}

}  // namespace quillet
