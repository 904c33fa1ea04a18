#pragma once
// How a host file name is shown in the DOS view.
#include <optional>
#include <string>
#include <string_view>

namespace msdos {

// The name itself in CP850 when it converts there and back unchanged and holds no backslash;
// otherwise its alias: the characters CP850 has, "~" and six hex digits of a hash of the host
// bytes, before the extension ("\xff\xfe.mod" shows as "~3A9F1C.mod"). The alias depends on the
// name alone, so it stays the same whatever else the directory holds, unless another entry there
// has the same DOS name (aliasCaseTwins).
std::string dosNameOf(std::string_view hostName);
// The same, or nullopt when the DOS name is the host name itself (every plain ASCII name).
std::optional<std::string> dosNameIfOther(std::string_view hostName);
// The same into `dos`, whose room is kept from name to name: whether the DOS name is another
// (`dos` holds it then).
bool dosNameIfOther(std::string_view hostName, std::string& dos);
// The alias alone, also for a name that converts: what a name gets that another name of its
// directory already stands for in the DOS view (see aliasCaseTwins). Another salt than 0 gives
// another hash, for an alias that another entry of the directory already has.
std::string aliasOf(std::string_view hostName, unsigned salt = 0);
// Whether a DOS name is the host name's alias (of salt 0).
bool isOwnAlias(std::string_view dosName, std::string_view hostName);

}  // namespace msdos
