#include "case_twins.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"
#include "msdos/name_order.h"

namespace msdos {

bool inUpperCase(std::string_view cp850) {
    for (char c : cp850)
        if (upcase(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) return false;
    return true;
}

namespace {

using Changes = std::vector<std::pair<std::size_t, std::string>>;
using Group = std::span<const std::uint32_t>;

// The rounds that may still find equal names after the first two: each gives every entry but one
// of such a group another hash, so a third round is already rare and more are a formality.
constexpr unsigned kRounds = 32;

// Whether an entry is shown by its own name (converted to CP850), not by an alias.
bool ownName(const HostListing::Entry& e) {
    return !isOwnAlias(e.dosName, e.hostName) && e.dosName == dosNameOf(e.hostName);
}

// Of entries with one DOS name, the one that keeps it: the one shown by its own name (a
// directory literally named like another's alias), else the one of the lowest host bytes. Chosen
// by the names alone, so the same listing always gives the same aliases.
bool keepsBefore(const HostListing& listing, std::uint32_t a, std::uint32_t b) {
    const bool ownA = ownName(listing[a]), ownB = ownName(listing[b]);
    return ownA != ownB ? ownA : listing[a].hostName < listing[b].hostName;
}

// Entries whose DOS names are equal byte for byte (two aliases alike, or one like a literal name):
// all but the keeper take an alias of another salt.
void separateEqual(const HostListing& listing, Group group, unsigned salt, Changes& changes) {
    std::vector<std::uint32_t> byDosName(group.begin(), group.end());
    std::sort(byDosName.begin(), byDosName.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto da = listing[a].dosName, db = listing[b].dosName;
        return da != db ? da < db : keepsBefore(listing, a, b);
    });
    for (std::size_t k = 1; k < byDosName.size(); ++k)
        if (listing[byDosName[k]].dosName == listing[byDosName[k - 1]].dosName)
            changes.emplace_back(byDosName[k], aliasOf(listing[byDosName[k]].hostName, salt));
}

// Names that differ in case alone: the one already in upper case keeps it, every other one shown
// by its own name takes its alias.
void separateCases(const HostListing& listing, Group group, Changes& changes) {
    for (std::uint32_t i : group) {
        const HostListing::Entry e = listing[i];
        if (!inUpperCase(e.dosName) && ownName(e)) changes.emplace_back(i, aliasOf(e.hostName));
    }
}

// Round 1 is that of case; the others part names equal byte for byte. Names equal ignoring case
// stand side by side in the order the lists show.
Changes twinChanges(const HostListing& listing, const std::vector<std::uint32_t>& byName,
                    const std::vector<bool>& twin, unsigned round) {
    Changes changes;
    for (std::size_t at = 0; at < byName.size();) {
        std::size_t end = at + 1;
        while (end < byName.size() && twin[byName[end]] &&
               equalIgnoringCase(listing[byName[end]].dosName, listing[byName[at]].dosName))
            ++end;
        const Group group = Group(byName).subspan(at, end - at);
        if (group.size() > 1 && round == 1) separateCases(listing, group, changes);
        if (group.size() > 1 && round != 1) separateEqual(listing, group, round + 1, changes);
        at = end;
    }
    return changes;
}

}  // namespace

// The sort that makes the lists' order finds the twins too; the order is made again when an
// alias moves a name.
void aliasCaseTwins(HostListing& listing) {
    std::vector<bool> twin;
    std::vector<std::uint32_t> byName = nameOrder(listing, twin);
    for (unsigned round = 0; round <= kRounds; ++round) {
        if (std::find(twin.begin(), twin.end(), true) == twin.end()) break;
        Changes changes = twinChanges(listing, byName, twin, round);
        if (changes.empty() && round > 1) break;  // the rules of both kinds have nothing left to part
        if (changes.empty()) continue;
        std::sort(changes.begin(), changes.end());  // in the listing's order, as they are replaced
        listing.replaceDosNames(changes);
        byName = nameOrder(listing, twin);
    }
    listing.keepByName(std::move(byName));
}

}  // namespace msdos
