#include "verdict_codes.h"

#include "expectations.h"

namespace judge {

std::string verdict_code(Kind kind)
{
    switch (kind) {
    case Kind::correct: return "AC";
    case Kind::rejected: return "WA";
    case Kind::time_limit: return "TLE";
    case Kind::memory_limit: return "MLE";
    case Kind::output_limit: return "OLE";
    case Kind::run_error: return "RTE";
    case Kind::no_answer: return "NA";
    case Kind::compile_error: return "CE";
    }
    return "?";
}

unsigned format_code(const Verdict &v)
{
    switch (v.kind) {
    case Kind::correct:
        return AC;
    case Kind::rejected:
    case Kind::no_answer:
        return WA;
    case Kind::time_limit:
        return TLE;
    case Kind::run_error:
    case Kind::memory_limit:
    case Kind::output_limit:
        return RTE;
    default:
        return 0;
    }
}

} // namespace judge
