/*
 * Looks up, replaces, appends and removes key/value texts in a plain list, with each operation
 * going through one linear search.
 */
#include "Framework/Save/RecordInfo.h"

#include <algorithm>

namespace {
// A template so that const callers get a const iterator and SetKey and DeleteKey a mutable one.
template <class List>
auto FindKey(List& datas, const std::string& key) {
    return std::find_if(datas.begin(), datas.end(),
                        [&key](const RecordData& entry) { return entry.m_key == key; });
}
}  // namespace

bool RecordInfo::HasKey(const std::string& key) const {
    return FindKey(datas, key) != datas.end();
}

std::string RecordInfo::GetKey(const std::string& key) const {
    auto it = FindKey(datas, key);
    return it == datas.end() ? std::string() : it->m_value;
}

void RecordInfo::SetKey(const std::string& key, const std::string& value) {
    auto it = FindKey(datas, key);
    if (it != datas.end()) {
        it->m_value = value;
        return;
    }
    RecordData entry;
    entry.m_key = key;
    entry.m_value = value;
    datas.push_back(std::move(entry));
}

void RecordInfo::DeleteKey(const std::string& key) {
    auto it = FindKey(datas, key);
    // An absent key is a no-op; erasing shifts later entries down, so their order survives.
    if (it != datas.end()) datas.erase(it);
}
