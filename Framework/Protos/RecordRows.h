// Builds static data records from table rows, pulling the members in field-number order.
#pragma once

#include <google/protobuf/message.h>

#include "Framework/Protos/DataRow.h"

namespace Kestrel {

// Fills `record` from `row`: one field per member in field-number order; repeated members are
// one field of comma-separated values. uint64 members accept decimal or exponent form. Throws
// DataRowError for a missing or malformed field; fields left over are not checked here.
void GetData(DataRow& row, google::protobuf::Message& record);

// The record of type Record built from `row` (AreaData, OrderData, TaskData, ...).
template <typename Record>
Record GetData(DataRow& row) {
    Record record;
    GetData(row, record);
    return record;
}

// A member-by-member copy of a record.
template <typename Record>
Record Clone(const Record& record) {
    return Record(record);
}

}  // namespace Kestrel
