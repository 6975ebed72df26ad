/*
 * Makes damaged variants of files, watches over the rounds that load them, and reads the material
 * for both. Damage works on a copy and draws all its choices from the caller's generator, so equal
 * input and an equal generator state give an equal variant. A RoundWatch puts the round's name and
 * deadline into shared state, which a background thread and the crash handlers use to say which
 * round hung or crashed. That state holds one round at a time, so watches must not overlap.
 */
#include "faults/Damage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <unistd.h>
#include <zip.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define SEOGA_SANITIZED 1
#endif

namespace seoga {
namespace {

using Random = std::mt19937;

std::size_t Below(Random& a_random, std::size_t a_nEnd) {
    // An empty range gives 0, since a_nEnd - 1 would wrap around. A caller that uses the result as
    // an index has to rule out an empty file itself.
    return a_nEnd == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, a_nEnd - 1)(a_random);
}

std::uint8_t AnyByte(Random& a_random) {
    return static_cast<std::uint8_t>(Below(a_random, 256));
}

template <class T, std::size_t N>
const T& OneOf(Random& a_random, const std::array<T, N>& a_choices) {
    return a_choices[Below(a_random, N)];
}

void FlipBytes(Bytes& a_file, Random& a_random) {
    if (a_file.empty()) return;
    // One to sixteen writes. They may hit one place twice or write the value already there, so a
    // file can come out unchanged.
    for (std::size_t n = 1 + Below(a_random, 16); n > 0; --n)
        a_file[Below(a_random, a_file.size())] = AnyByte(a_random);
}

void Replace(Bytes& a_file, std::size_t a_nAt, std::size_t a_nLength, std::string_view a_strWith) {
    const auto at = a_file.begin() + static_cast<std::ptrdiff_t>(a_nAt);
    a_file.erase(at, at + static_cast<std::ptrdiff_t>(a_nLength));
    // The position is worked out again from begin(), because the erase has invalidated the
    // iterator. A length of 0 makes this a plain insertion, and an empty text a plain removal.
    a_file.insert(a_file.begin() + static_cast<std::ptrdiff_t>(a_nAt), a_strWith.begin(), a_strWith.end());
}

bool IsDigit(std::uint8_t a_byte) {
    return a_byte >= '0' && a_byte <= '9';
}

/// Where a run of digits starts and how long it is; a random one of the file's.
std::optional<std::pair<std::size_t, std::size_t>> SomeNumber(const Bytes& a_file, Random& a_random) {
    // "a12,345" gives (1, 2) and (4, 3). A minus sign is not part of the run, so putting "-1" in
    // place of the number in "-12" leaves "--1".
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    for (std::size_t i = 0; i < a_file.size();) {
        if (!IsDigit(a_file[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < a_file.size() && IsDigit(a_file[i])) ++i;
        numbers.emplace_back(start, i - start);
    }
    if (numbers.empty()) return std::nullopt;
    return numbers[Below(a_random, numbers.size())];
}

bool ReplaceNumber(Bytes& a_file, Random& a_random, std::span<const std::string_view> a_with) {
    const auto number = SomeNumber(a_file, a_random);
    // Without digits the file stays as it is, and false tells Damage to flip bytes instead.
    if (!number) return false;
    Replace(a_file, number->first, number->second, a_with[Below(a_random, a_with.size())]);
    return true;
}

/// Swaps two fields between separators of one kind, which keeps a line's count of fields and shifts its meaning.
bool SwapFields(Bytes& a_file, Random& a_random) {
    static constexpr std::array<std::uint8_t, 5> kSeparators = {',', '\t', '|', '"', '\n'};
    const std::uint8_t separator = OneOf(a_random, kSeparators);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < a_file.size(); ++i)
        if (a_file[i] == separator) cuts.push_back(i);
    // Two neighbouring fields need three separators around them, so what stands before the first
    // or after the last one never moves.
    if (cuts.size() < 3) return false;
    // Two neighbouring fields, so that the swap stays inside one line as often as not.
    const std::size_t first = Below(a_random, cuts.size() - 2);
    const auto begin = a_file.begin();
    const Bytes left(begin + static_cast<std::ptrdiff_t>(cuts[first] + 1),
                     begin + static_cast<std::ptrdiff_t>(cuts[first + 1]));
    const Bytes right(begin + static_cast<std::ptrdiff_t>(cuts[first + 1] + 1),
                      begin + static_cast<std::ptrdiff_t>(cuts[first + 2]));
    // In "a,b,cc,d" the cuts are 1, 3 and 6, so left is "b" and right is "cc", and "cc,b" is
    // written over "b,cc". Both have the same length, so nothing after them moves.
    Bytes swapped = right;
    swapped.push_back(separator);
    swapped.insert(swapped.end(), left.begin(), left.end());
    std::ranges::copy(swapped, begin + static_cast<std::ptrdiff_t>(cuts[first] + 1));
    return true;
}

void PutNumber(Bytes& a_file, std::size_t a_nAt, std::size_t a_nWidth, std::uint32_t a_nValue) {
    // Lowest byte first, as zip stores its numbers: 0x1234 in two bytes becomes 34 12. Writing
    // stops at the end of the file, so a field cut off there is filled only in part.
    for (std::size_t i = 0; i < a_nWidth && a_nAt + i < a_file.size(); ++i)
        a_file[a_nAt + i] = static_cast<std::uint8_t>(a_nValue >> (8 * i));
}

std::vector<std::size_t> FindAll(const Bytes& a_file, std::string_view a_strMark) {
    std::vector<std::size_t> found;
    auto at = a_file.begin();
    while ((at = std::search(at, a_file.end(), a_strMark.begin(), a_strMark.end())) != a_file.end()) {
        found.push_back(static_cast<std::size_t>(at - a_file.begin()));
        // Moves on by one byte and not by the whole mark, so overlapping matches are found too.
        ++at;
    }
    return found;
}

std::uint32_t OddNumber(Random& a_random, std::size_t a_nFileSize) {
    // The edges of signed and unsigned 32-bit numbers, the file's own size, and one at random. In
    // a field of two bytes only the low half is kept, so 0xFFFFFFFF becomes 65535.
    const std::array<std::uint32_t, 6> choices = {
        0, 1, 0xFFFFFFFF, 0x7FFFFFFF, static_cast<std::uint32_t>(a_nFileSize), static_cast<std::uint32_t>(a_random())};
    return OneOf(a_random, choices);
}

/// A field of a central directory entry or of its end record: counts, sizes, offsets and name lengths.
bool DamageZipDirectory(Bytes& a_file, Random& a_random) {
    const std::vector<std::size_t> ends = FindAll(a_file, "PK\x05\x06");
    const std::vector<std::size_t> entries = FindAll(a_file, "PK\x01\x02");
    if (ends.empty() && entries.empty()) return false;
    if (entries.empty() || Below(a_random, 3) == 0) {
        // Entries on this disk, entries in all, directory size, directory offset, comment length.
        static constexpr std::array<std::pair<int, int>, 5> kFields = {{{8, 2}, {10, 2}, {12, 4}, {16, 4}, {20, 2}}};
        const auto [offset, width] = OneOf(a_random, kFields);
        PutNumber(a_file, ends.back() + offset, width, OddNumber(a_random, a_file.size()));
        return true;
    }
    // Method, CRC, compressed size, size, name length, extra length, local header offset.
    static constexpr std::array<std::pair<int, int>, 7> kFields = {
        {{10, 2}, {16, 4}, {20, 4}, {24, 4}, {28, 2}, {30, 2}, {42, 4}}};
    // The offsets count from the start of the entry's signature. Picking {28, 2} with 0xFFFFFFFF
    // claims a name of 65535 bytes.
    const auto [offset, width] = OneOf(a_random, kFields);
    PutNumber(a_file, entries[Below(a_random, entries.size())] + offset, width, OddNumber(a_random, a_file.size()));
    return true;
}

std::uint32_t BigEndian(const Bytes& a_file, std::size_t a_nAt) {
    std::uint32_t value = 0;
    // Four bytes must be there to read; the chunk walk makes sure of at least twelve. 00 00 00 0D
    // gives 13.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | a_file[a_nAt + i];
    return value;
}

/// A PNG chunk's length, type, data or check; else a field of an Ogg page's header or its body.
bool DamageChunk(Bytes& a_file, Random& a_random) {
    static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    if (a_file.size() > kPng.size() + 12 && std::equal(kPng.begin(), kPng.end(), a_file.begin())) {
        std::vector<std::size_t> chunks;
        for (std::size_t at = kPng.size(); at + 12 <= a_file.size();) {
            chunks.push_back(at);
            // A chunk takes 12 bytes besides its data, so one at 8 with 13 bytes of data is
            // followed by one at 33. The sum has 64 bits, so a huge length cannot wrap around to
            // an earlier place.
            const std::uint64_t next = at + 12 + std::uint64_t(BigEndian(a_file, at));
            // A chunk that claims more than the file holds stays in the list but ends the walk.
            if (next > a_file.size()) break;
            at = static_cast<std::size_t>(next);
        }
        const std::size_t chunk = chunks[Below(a_random, chunks.size())];
        const std::uint32_t length = BigEndian(a_file, chunk);
        switch (Below(a_random, 4)) {
            case 0: {
                const std::uint32_t odd = OddNumber(a_random, a_file.size());
                // Highest byte first, as PNG wants it, which is why PutNumber does not serve here.
                for (std::size_t i = 0; i < 4; ++i) a_file[chunk + i] = static_cast<std::uint8_t>(odd >> (24 - 8 * i));
                break;
            }
            case 1: a_file[chunk + 4 + Below(a_random, 4)] = AnyByte(a_random); break;
            case 2:
                // The length may be false, so the place is checked first. XOR with 1 to 255
                // changes the byte in any case.
                if (length > 0 && chunk + 8 + length <= a_file.size())
                    a_file[chunk + 8 + Below(a_random, length)] ^= static_cast<std::uint8_t>(1 + Below(a_random, 255));
                break;
            default:
                if (chunk + 8 + length + 4 <= a_file.size()) a_file[chunk + 8 + length] ^= 0xFF;
        }
        return true;
    }
    const std::vector<std::size_t> pages = FindAll(a_file, "OggS");
    if (pages.empty()) return false;
    const std::size_t page = pages[Below(a_random, pages.size())];
    // Version, header type, granule position, serial, sequence, check, segment count, segment table.
    static constexpr std::array<int, 8> kFields = {4, 5, 6, 14, 18, 22, 26, 27};
    // Up to three bytes past the start of the field, so the write may also land in the next field
    // or in the page's body.
    const std::size_t at = page + OneOf(a_random, kFields) + Below(a_random, 4);
    if (at < a_file.size()) a_file[at] = AnyByte(a_random);
    return true;
}

// What the crash handlers print. Written before a round starts, read only when the process ends.
std::array<char, 256> g_strRound{};

/// Never destroyed, since its thread waits on it until the process ends.
struct Watcher {
    std::mutex mutex;
    std::condition_variable changed;
    // Empty between rounds. It is read and changed only under the mutex.
    std::optional<std::chrono::steady_clock::time_point> deadline;
};
Watcher& g_watcher = *new Watcher;

void PrintRound() {
    static constexpr std::string_view kLead = "\nThe process ends during ";
    // Only write and a fixed array are used, since this runs inside signal handlers, where
    // allocating memory or taking a lock could block for good.
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kLead.data(), kLead.size());
    written = write(STDERR_FILENO, g_strRound.data(), strnlen(g_strRound.data(), g_strRound.size()));
    written = write(STDERR_FILENO, "\n", 1);
}

void OnFatalSignal(int a_nSignal) {
    PrintRound();
    // With the default action back in place, the raised signal ends the process as it would have
    // without this handler, so the parent still sees the true cause.
    std::signal(a_nSignal, SIG_DFL);
    std::raise(a_nSignal);
}

/// Ends the process when a round outlives its deadline. Runs for the whole of the test program.
void Watch() {
    std::unique_lock lock(g_watcher.mutex);
    while (true) {
        if (!g_watcher.deadline) {
            // No round is running, so it sleeps until a RoundWatch notifies; the loop then looks
            // at the deadline again.
            g_watcher.changed.wait(lock);
            continue;
        }
        // A timeout alone is not enough: while this thread waited to get the lock back, the round
        // may have ended or a new one may have set a later deadline.
        if (g_watcher.changed.wait_until(lock, *g_watcher.deadline) == std::cv_status::timeout && g_watcher.deadline &&
            std::chrono::steady_clock::now() >= *g_watcher.deadline) {
            static constexpr std::string_view kHang = "\nA round outlived its time limit: it hangs.";
            [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kHang.data(), kHang.size());
            PrintRound();
            // Leaves without running destructors or exit handlers, since the stuck thread is still
            // at work and they could hang as well.
            std::_Exit(3);
        }
    }
}

void StartWatching() {
    // A static local is initialised once, so the handlers and the thread are set up by the first
    // RoundWatch and later ones pass by.
    static const bool started = [] {
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnFatalSignal);
#ifdef SEOGA_SANITIZED
        // A sanitizer may end the process without one of the signals above, so it gets the
        // printing function directly.
        __sanitizer_set_death_callback(PrintRound);
#endif
        std::thread(Watch).detach();
        return true;
    }();
    (void)started;
}

}  // namespace

std::string_view NameOf(DamageKind a_kind) {
    static constexpr std::array<std::string_view, static_cast<int>(DamageKind::Count)> kNames = {
        "flipped bits", "flipped bytes", "cut short",  "bytes inserted", "bytes removed",         "fields swapped",
        "emptied",      "huge number",   "wrong type", "broken UTF-8",   "zip directory damaged", "chunk damaged"};
    return kNames[static_cast<std::size_t>(a_kind)];
}

Bytes Damage(ByteView a_file, DamageKind a_kind, Random& a_random) {
    // On an empty file InsertBytes, BrokenUtf8 and WrongMagic still give some bytes, while the
    // other kinds return it empty.
    Bytes file(a_file.begin(), a_file.end());
    // Among them are one more than the largest signed 32-bit number, one less than the smallest,
    // the largest unsigned one, and an exponent beyond the range of a double.
    static constexpr std::array<std::string_view, 9> kHuge = {
        "2147483648", "-2147483649", "99999999999999999999999", "-1", "-0", "0", "4294967295", "1e309", "-99999"};
    static constexpr std::array<std::string_view, 8> kWrongTypes = {"abc",  "",     "[]",   "{}",
                                                                    "null", "true", "\"\"", "1.5.5"};
    static constexpr std::array<std::string_view, 6> kBadUtf8 = {"\xC3",     "\xFF\xFE", "\xED\xA0\x80",
                                                                 "\xE2\x82", "\xC0\xAF", "\xF4\x90\x80\x80"};
    switch (a_kind) {
        case DamageKind::FlipBits:
            if (!file.empty())
                for (std::size_t n = 1 + Below(a_random, 8); n > 0; --n)
                    file[Below(a_random, file.size())] ^= static_cast<std::uint8_t>(1 << Below(a_random, 8));
            break;
        case DamageKind::FlipBytes: FlipBytes(file, a_random); break;
        // The new size is below the old one, so a file of five bytes keeps 0 to 4 of them.
        case DamageKind::CutShort: file.resize(Below(a_random, file.size())); break;
        case DamageKind::InsertBytes: {
            Bytes inserted(1 + Below(a_random, 64));
            for (std::uint8_t& byte : inserted) byte = AnyByte(a_random);
            // The + 1 lets the bytes also go in after the last one.
            file.insert(file.begin() + static_cast<std::ptrdiff_t>(Below(a_random, file.size() + 1)), inserted.begin(),
                        inserted.end());
            break;
        }
        case DamageKind::RemoveBytes: {
            const std::size_t at = Below(a_random, file.size());
            // Cut to what is left: at 90 in a file of 100, a draw of 64 removes 10.
            const std::size_t length = std::min(file.size() - at, 1 + Below(a_random, 64));
            Replace(file, at, length, "");
            break;
        }
        case DamageKind::SwapFields:
            if (!SwapFields(file, a_random)) FlipBytes(file, a_random);
            break;
        case DamageKind::Empty: file.clear(); break;
        case DamageKind::HugeNumber:
            if (!ReplaceNumber(file, a_random, kHuge)) FlipBytes(file, a_random);
            break;
        case DamageKind::WrongType:
            if (!ReplaceNumber(file, a_random, kWrongTypes)) FlipBytes(file, a_random);
            break;
        case DamageKind::BrokenUtf8: {
            // Either a stray sequence, or a character of several bytes cut in its middle.
            const std::size_t at = Below(a_random, file.size() + 1);
            const auto lead = std::find_if(file.begin() + static_cast<std::ptrdiff_t>(at), file.end(),
                                           [](std::uint8_t a_byte) { return a_byte >= 0xC0; });
            // Drops the byte after a lead byte, so the syllable EA B0 80 becomes EA 80. When no
            // lead byte follows the chosen place, a stray sequence is put in there instead.
            if (lead != file.end() && lead + 1 != file.end() && Below(a_random, 2) == 0)
                file.erase(lead + 1);
            else
                Replace(file, at, 0, OneOf(a_random, kBadUtf8));
            break;
        }
        case DamageKind::WrongMagic:
            for (std::size_t i = 0; i < std::min<std::size_t>(file.size(), 4); ++i) file[i] = AnyByte(a_random);
            if (file.empty()) file = ToBytes("MZ\x90");
            break;
        case DamageKind::ZipDirectory:
            if (!DamageZipDirectory(file, a_random)) FlipBytes(file, a_random);
            break;
        case DamageKind::Chunk:
            if (!DamageChunk(file, a_random)) FlipBytes(file, a_random);
            break;
        case DamageKind::Count: break;
    }
    return file;
}

RoundWatch::RoundWatch(std::string a_strName, int a_nSeconds) {
    // Before the lock is taken, so that handlers and thread exist by the time the deadline is set.
    StartWatching();
    const std::scoped_lock lock(g_watcher.mutex);
    g_strRound.fill('\0');
    // At most 255 characters are copied over zeros, so the array keeps a final zero and a longer
    // name is cut.
    std::copy_n(a_strName.begin(), std::min(a_strName.size(), g_strRound.size() - 1), g_strRound.begin());
    g_watcher.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(a_nSeconds);
    // Wakes the thread, which may be waiting without a limit or for an older deadline.
    g_watcher.changed.notify_all();
}

RoundWatch::~RoundWatch() {
    const std::scoped_lock lock(g_watcher.mutex);
    g_watcher.deadline.reset();
    g_watcher.changed.notify_all();
}

Bytes ReadWhole(const std::filesystem::path& a_file) {
    std::ifstream stream(a_file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + a_file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::pair<std::string, Bytes>> ZipEntries(ByteView a_zip) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller, so a_zip has to live until the archive is closed.
    // That holds here, since the entries get copies.
    zip_source_t* source = zip_source_buffer_create(a_zip.data(), a_zip.size(), 0, &error);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (!archive) {
        // An open archive owns its source and frees it with itself; after a failed open it still
        // has to be freed here.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        throw std::runtime_error("not a zip");
    }
    std::vector<std::pair<std::string, Bytes>> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
        Bytes bytes(stat.size);
        // An entry that cannot be opened or read in full is left out without an error, so callers
        // check that they got what they need.
        if (!file || zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) continue;
        entries.emplace_back(stat.name, std::move(bytes));
    }
    zip_error_fini(&error);
    return entries;
}

}  // namespace seoga
