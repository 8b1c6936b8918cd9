/*
 * Collects the repairs of a loading record, one per field path in the order first reported, and
 * logs them as error lines.
 */
#include "Framework/Save/FieldRepairs.h"

#include "engine/core/Log.h"

namespace Kestrel {

void FieldRepairs::Add(const std::string& field, const std::string& problem,
                       const std::string& fix) {
    for (FieldRepair& repair : repairs_) {
        if (repair.field == field) {
            // A field first "above 99" and then set to 60 keeps that problem with the fix "set to
            // 60".
            repair.fix = fix;
            return;
        }
    }
    repairs_.push_back({field, problem, fix});
}

std::string FieldRepairs::Line(const std::string& record, const FieldRepair& repair) {
    return "record " + record + ", field '" + repair.field + "': " + repair.problem + "; " +
           repair.fix;
}

void FieldRepairs::LogAll(const std::string& record) const {
    for (const FieldRepair& repair : repairs_) engine::Log::Error(Line(record, repair));
}

}  // namespace Kestrel
