#include "case_twins.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "msdos/cp850.h"
#include "msdos/host_name.h"
#include "msdos/name_order.h"
#include "upcase_word.h"

namespace msdos {

bool inUpperCase(std::string_view cp850) {
    for (char c : cp850)
        if (upcase(static_cast<std::uint8_t>(c)) != static_cast<std::uint8_t>(c)) return false;
    return true;
}

namespace {

using Changes = std::vector<std::pair<std::size_t, std::string>>;
using Group = std::span<const std::uint32_t>;

// Up to this many entries the twins are found in the order of a hash of the upper-case names and
// the lists' order is left until it is asked for: an ancestor of the directory shown, looked
// into at every walk down the path while it changes (a temporary directory), need not be sorted
// by name. A larger listing is sorted at once for its lists, which finds the twins too.
constexpr std::size_t kHashedUpTo = 4096;

std::uint64_t upperCaseHash(std::string_view dosName) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t at = 0; at < dosName.size(); at += 8) {
        h = (h ^ upcaseWord(codesAt(dosName, at))) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    return h;
}

// The entries by that hash, names equal ignoring case side by side (a hash two other names share
// keeps them apart by the names), and `twin` marking those with such a neighbour.
std::vector<std::uint32_t> hashOrder(const HostListing& listing, std::vector<bool>& twin) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> hashed(listing.size());
    for (std::uint32_t i = 0; i < listing.size(); ++i) hashed[i] = {upperCaseHash(listing[i].dosName), i};
    std::sort(hashed.begin(), hashed.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        const int c = compareIgnoringCase(listing[a.second].dosName, listing[b.second].dosName);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    std::vector<std::uint32_t> order(hashed.size());
    for (std::size_t k = 0; k < hashed.size(); ++k) order[k] = hashed[k].second;
    twin.assign(listing.size(), false);
    for (std::size_t k = 1; k < order.size(); ++k)
        if (hashed[k].first == hashed[k - 1].first && equalIgnoringCase(listing[order[k]].dosName, listing[order[k - 1]].dosName))
            twin[order[k]] = twin[order[k - 1]] = true;
    return order;
}

// An order in which names equal ignoring case stand side by side: the lists' own, or the hash's.
std::vector<std::uint32_t> caseOrder(const HostListing& listing, bool byHash, std::vector<bool>& twin) {
    return byHash ? hashOrder(listing, twin) : nameOrder(listing, twin);
}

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

// The sort that makes the order finds the twins too; the order is made again when an alias moves
// a name. Only the lists' order is kept.
void aliasCaseTwins(HostListing& listing, bool forLists) {
    const bool byHash = !forLists && listing.size() <= kHashedUpTo;
    std::vector<bool> twin;
    std::vector<std::uint32_t> byName = caseOrder(listing, byHash, twin);
    for (unsigned round = 0; round <= kRounds; ++round) {
        if (std::find(twin.begin(), twin.end(), true) == twin.end()) break;
        Changes changes = twinChanges(listing, byName, twin, round);
        if (changes.empty() && round > 1) break;  // the rules of both kinds have nothing left to part
        if (changes.empty()) continue;
        std::sort(changes.begin(), changes.end());  // in the listing's order, as they are replaced
        listing.replaceDosNames(changes);
        byName = caseOrder(listing, byHash, twin);
    }
    if (!byHash) listing.keepByName(std::move(byName));
}

}  // namespace msdos
