/*
 * Fills a protobuf message from one table row through reflection, so a new record type needs no
 * code here while its members have the handled types. GetData sorts the members by field number
 * and hands each to the repeated or the single path, where its C++ type picks the Pull call that
 * parses the text. The row keeps the read position, so the order of the pulls alone ties a field
 * of the row to a member.
 */
#include "Framework/Protos/RecordRows.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <vector>

namespace Kestrel {
namespace {

using google::protobuf::FieldDescriptor;

// The descriptor lists members in the order they are declared, which can differ from their
// numbers: members declared with numbers 3, 1, 2 come back as 1, 2, 3. The descriptor keeps
// ownership of the pointers.
std::vector<const FieldDescriptor*> FieldsByNumber(const google::protobuf::Descriptor& type) {
    std::vector<const FieldDescriptor*> fields;
    for (int i = 0; i < type.field_count(); ++i) fields.push_back(type.field(i));
    std::sort(fields.begin(), fields.end(),
              [](auto* a, auto* b) { return a->number() < b->number(); });
    return fields;
}

// Each value is appended, so values the record already holds stay in front of the new ones.
void PullRepeated(DataRow& row, google::protobuf::Message& record, const FieldDescriptor& field) {
    const auto* reflection = record.GetReflection();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            for (int32_t v : row.PullIntArray()) reflection->AddInt32(&record, &field, v);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            for (float v : row.PullFloatArray()) reflection->AddFloat(&record, &field, v);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            for (double v : row.PullDoubleArray()) reflection->AddDouble(&record, &field, v);
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            for (auto& v : row.PullStringArray()) reflection->AddString(&record, &field, v);
            break;
        // Fewer types are handled here than in PullSingle: a repeated bool or uint64 ends up here,
        // before anything is pulled for the member.
        default:
            throw DataRowError(row.PullIndex() + 1, "the table reader cannot read the repeated " +
                                                        std::string(field.cpp_type_name()) +
                                                        " member " + field.name());
    }
}

void PullSingle(DataRow& row, google::protobuf::Message& record, const FieldDescriptor& field) {
    const auto* reflection = record.GetReflection();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            reflection->SetInt32(&record, &field, row.PullInt());
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            reflection->SetUInt64(&record, &field, row.PullUInt64());
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            reflection->SetFloat(&record, &field, row.PullFloat());
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            reflection->SetDouble(&record, &field, row.PullDouble());
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            reflection->SetBool(&record, &field, row.PullBool());
            break;
        case FieldDescriptor::CPPTYPE_STRING:
            reflection->SetString(&record, &field, row.PullString());
            break;
        // Enums, nested messages, int64 and uint32 members have no case and throw here.
        default:
            throw DataRowError(row.PullIndex() + 1, "the table reader cannot read the " +
                                                        std::string(field.cpp_type_name()) +
                                                        " member " + field.name());
    }
}

}  // namespace

// When a pull throws, the record keeps the members set before it.
void GetData(DataRow& row, google::protobuf::Message& record) {
    for (const FieldDescriptor* field : FieldsByNumber(*record.GetDescriptor())) {
        if (field->is_repeated()) {
            PullRepeated(row, record, *field);
        } else {
            PullSingle(row, record, *field);
        }
    }
}

}  // namespace Kestrel
