// Texts of the localisation table for panels, and the tip panel that says why a button cannot
// be used.
#pragma once

#include <string>

// The text of `key` in the language in use; the key itself without a localisation manager.
std::string Localized(const std::string& key);
// The same with every "{0}" replaced by `value`.
std::string Localized(const std::string& key, const std::string& value);
// Opens the tip panel (or reuses the open one) showing `text`.
void ShowTip(const std::string& text);
