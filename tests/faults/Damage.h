#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace seoga {

/// The ways a file is damaged. The last ones look for the file's own structure and fall back to flipped bytes where
/// they find none.
enum class DamageKind {
    FlipBits,
    FlipBytes,
    CutShort,
    InsertBytes,
    RemoveBytes,
    SwapFields,
    Empty,
    HugeNumber,
    WrongType,
    BrokenUtf8,
    WrongMagic,
    ZipDirectory,
    Chunk,
    Count
};

std::string_view NameOf(DamageKind a_kind);

/// One damaged variant of the file, chosen by the generator. Also says how, for the failure message.
Bytes Damage(ByteView a_file, DamageKind a_kind, std::mt19937& a_random);

/// Names the round that runs while it lives, for a crash, a sanitizer report or a hang: each prints that name before
/// the process ends. A round that takes longer than its limit ends the process.
class RoundWatch {
public:
    RoundWatch(std::string a_strName, int a_nSeconds);
    ~RoundWatch();
    RoundWatch(const RoundWatch&) = delete;
    RoundWatch& operator=(const RoundWatch&) = delete;
};

/// The file's bytes; throws when it cannot be read.
Bytes ReadWhole(const std::filesystem::path& a_file);
/// The entries of a zip in memory, by name. Throws for what is no zip.
std::vector<std::pair<std::string, Bytes>> ZipEntries(ByteView a_zip);

}  // namespace seoga
