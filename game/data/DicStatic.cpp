/*
 * Keeps one shared root of static tables and answers lookups by scanning its rows in file order.
 * Init sets the root, Reset drops it, and the lookups reach it through Sources.
 */
#include "game/data/DicStatic.h"

std::shared_ptr<const DataSources> DicStatic::resources;

namespace {

// Copies the matching rows, so the result stays usable after the tables are replaced or dropped.
template <typename Record, typename Key>
std::vector<Record> Where(const google::protobuf::RepeatedPtrField<Record>& rows, Key key) {
    std::vector<Record> found;
    for (const Record& row : rows) {
        if (key(row)) found.push_back(row);
    }
    return found;
}

}  // namespace

void DicStatic::Init(Kestrel::IProtoManager& protoMgr) {
    resources = protoMgr.GetData();
}

void DicStatic::Init(std::shared_ptr<const DataSources> data) {
    resources = std::move(data);
}

void DicStatic::Reset() {
    resources.reset();
}

const DataSources& DicStatic::Sources() {
    // The fallback is protobuf's shared empty instance, so callers can loop over any table without
    // a null test.
    return resources ? *resources : DataSources::default_instance();
}

const google::protobuf::RepeatedPtrField<OrderData>& DicStatic::GetOrderData() {
    return Sources().m_orderdata();
}

const AreaData* DicStatic::GetAreaData(int id) {
    for (const AreaData& row : Sources().m_areadata()) {
        // Points into the shared root, so the pointer must not be kept across a later Init or
        // Reset.
        if (row.id() == id) return &row;
    }
    return nullptr;
}

std::vector<WorkerNumData> DicStatic::GetWorkerNumData(int type) {
    return Where(Sources().m_workernumdata(),
                 [type](const WorkerNumData& row) { return row.workertype() == type; });
}

std::vector<WorkerLvData> DicStatic::GetWorkerLvData(int type) {
    return Where(Sources().m_workerlvdata(),
                 [type](const WorkerLvData& row) { return row.workertype() == type; });
}

std::vector<TaskData> DicStatic::GetTaskData(int worldID) {
    return Where(Sources().m_taskdata(),
                 [worldID](const TaskData& row) { return row.worldid() == worldID; });
}
