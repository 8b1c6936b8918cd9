// The save manager's record of free key/value texts.
#pragma once

#include <string>
#include <vector>

#include "Framework/Save/SaveCodec.h"

class RecordData : public BaseSaveInfo {
public:
    std::string m_key;
    std::string m_value;

    void InitDefault() override {
        m_key.clear();
        m_value.clear();
    }
    SAVE_FIELDS(m_key, m_value)
};

// Entries in insertion order with unique keys, compared as exact text.
class RecordInfo : public BaseSaveInfo {
public:
    std::vector<RecordData> datas;

    void InitDefault() override { datas.clear(); }

    bool HasKey(const std::string& key) const;
    // The value of `key`, or empty text when absent.
    std::string GetKey(const std::string& key) const;
    // Replaces the value of an existing key, else appends a new entry.
    void SetKey(const std::string& key, const std::string& value);
    // Removes the first entry with that key.
    void DeleteKey(const std::string& key);

    SAVE_FIELDS(datas)
};
