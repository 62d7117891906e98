/*
 * Tries the package's validators on samples whose outcome is declared, running them through the
 * given Judging. The first sample judged otherwise raises a fault and ends the check.
 */
#include "validation_data.h"

#include "fault.h"
#include "text.h"

namespace judge {

void check_validation_data(Judging &judging, const Package &p,
                           const std::vector<Prepared> &input_validators)
{
    if (!p.invalid_input.empty() && input_validators.empty())
        warn(p.dir + "/data/invalid_input: skipped: no input validator that runs here");
    for (const Test &t : p.invalid_input) {
        // With no validators rejected starts true, so the samples pass by without a fault after
        // the one warning.
        bool rejected = input_validators.empty();
        std::string message;
        // Stops asking once one rejects. strict is false, so a validator's crash counts as a
        // rejection here.
        for (const Prepared &v : input_validators)
            rejected = rejected || !judging.input_accepted(v, v.name, t, false, message);
        if (!rejected)
            fault(t.input + ": an invalid input that every input validator accepts");
    }
    if (p.interactive)
        return; // the output cases are for problems that are not interactive
    for (const Test &t : p.invalid_output)
        if (judging.output_accepted(t))
            fault(t.output + ": an invalid output that the output validator accepts");
    for (const Test &t : p.valid_output)
        if (!judging.output_accepted(t))
            fault(t.output + ": a valid output that the output validator rejects");
}

} // namespace judge
