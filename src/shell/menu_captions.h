// The menu captions in the nine languages, kept in one table a translator can edit.
// Captions are UTF-8: they go to the window only and never into a file.
#pragma once

#include <string>

namespace doza {

inline constexpr int kLanguageCount = 9;

// The caption of menu or item `name` in `language` (1 German ... 9 Spanish); German when the
// language has no caption for it; the name itself for an unknown name.
std::string MenuCaption(int language, const std::string& name);

// The language items: "mi_helplanguageDeutsch" is language 1 ... "mi_helplanguageEspa" 9.
std::string LanguageItemName(int language);
// The language of a language item; 0 for any other name.
int LanguageOfItem(const std::string& name);

}  // namespace doza
