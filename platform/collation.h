#pragma once
#include <string>
#include <string_view>

// Name order: the user's locale collation (LC_COLLATE), case-sensitive, over
// Windows-1252 names.
namespace zq {

// -1, 0 or +1.
int CompareNames(std::string_view a, std::string_view b);

// A key whose byte order (strcmp) is the collation order of the name, so that
// a long list is sorted with one transformation per name.
std::string CollationKey(std::string_view name);
// The same key appended to out, for building the keys of a long list in one
// buffer.
void AppendCollationKey(std::string_view name, std::string& out);

}  // namespace zq
