/*
 * Builds a content folder from a source folder. PackContent reads and checks the sources, gathers
 * the results in a Publication in memory, passes the addresses that it returns to the service
 * tables, and writes at the very end. Catalogue files, bundles and loose files carry part of a
 * content hash in their addresses, so changed content gets a new one; the manifest and the
 * rulebook keep fixed paths. Write then brings the folder in line with the gathered files and
 * removes what an earlier pack left in the published folders.
 */
#include "pack/Packer.h"

#include <nlohmann/json.hpp>

#include "common/ContentLayout.h"
#include "pack/Bundles.h"
#include "pack/Catalogue.h"
#include "pack/Csv.h"
#include "pack/ServiceTables.h"
#include "pack/Zip.h"
#include "platform/Crypto.h"
#include "platform/Files.h"

namespace seoga {
namespace {

using namespace pack;

// Its path never changes, and Write also takes it as the sign that a folder is the packer's own.
const std::string kManifestFile = "ab_and/Android";
/// The app asks for its bundles in a folder named after its resolution, which is always this one.
constexpr std::string_view kResolution = "900";
// Write clears stale files in these folders alone; it deletes nothing elsewhere in the output
// folder.
constexpr std::string_view kPublishedFolders[] = {"bundles", "catalogue", "files", "pages"};
// Twelve hexadecimal digits keep 48 bits of the SHA-256 hash.
constexpr std::size_t kVersionDigits = 12;

std::string HashOf(ByteView a_bytes) {
    return Crypto::ToHex(Crypto::Sha256(a_bytes));
}

/// The part of an address that changes with the content, because the app and any CDN cache by address.
std::string VersionOf(ByteView a_bytes) {
    return HashOf(a_bytes).substr(0, kVersionDigits);
}

std::string AddressOf(std::string_view a_strPath) {
    return fmt::format("{}/{}", ContentLayout::kCdnPlaceholder, a_strPath);
}

/// The setting's value between the configuration's two letters.
std::string CipherKey(const fs::path& a_configFile, const std::string& a_strValue) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails on
    // the next line.
    const auto config = nlohmann::json::parse(ReadSource(a_configFile), nullptr, false);
    if (!config.is_object()) Fail(a_configFile, "is not a JSON object");
    nlohmann::json values = config.value("COMMON", nlohmann::json::object());
    // The update overwrites, so a letter in MODE_NORMAL wins over the one in COMMON.
    values.update(config.value("MODE_NORMAL", nlohmann::json::object()));

    const std::string first = values.value("CIPHER_KEY_FIRST", "");
    const std::string last = values.value("CIPHER_KEY_LAST", "");
    if (first.size() != 1 || last.size() != 1)
        Fail(a_configFile, "CIPHER_KEY_FIRST and CIPHER_KEY_LAST must be one letter each");
    // A DES key has 8 bytes, so a value of six characters fills it: "bcdefg" between "a" and "h"
    // gives "abcdefgh".
    return first + a_strValue + last;
}

/// The files of a content folder, gathered in memory so that a mistake leaves the folder as it was.
class Publication {
public:
    explicit Publication(const PackOptions& a_options) : m_options(a_options) {}

    void Add(std::string a_strPath, Bytes a_bytes) { m_files.emplace(std::move(a_strPath), std::move(a_bytes)); }

    /// Returns the address. An empty key leaves the file in the clear.
    std::string AddEnciphered(std::string_view a_strName, Bytes a_bytes, const std::string& a_strKeyValue) {
        if (!a_strKeyValue.empty()) {
            const std::string key = CipherKey(m_options.configFile, a_strKeyValue);
            a_bytes = Crypto::Encrypt(Crypto::Cipher::Des, a_bytes, AsBytes(key), AsBytes(key)).value();
        }
        // The version is taken from the bytes as published, so a new key changes the address even
        // when the content is the same.
        const std::string path = fmt::format("catalogue/{}-{}.bytes", a_strName, VersionOf(a_bytes));
        Add(path, std::move(a_bytes));
        return AddressOf(path);
    }

    /// Adds the manifest too. Returns the address that the app finds the bundles under.
    std::string AddBundles(const FileSet& a_bundles) {
        std::string manifest;
        for (const auto& [folder, zip] : a_bundles) {
            const std::string name = fmt::format("{}-{}", folder, VersionOf(zip));
            manifest += fmt::format("{} {}\n", name, HashOf(zip));
            Add(fmt::format("bundles/{}/{}", kResolution, name), zip);
        }
        Add(kManifestFile, MakeZip({{"AssetBundleManifest.txt", ToBytes(manifest)}}));
        return AddressOf("bundles");
    }

    /// Returns the address of their folder. They share a version, because the app makes up some of their names.
    std::string AddLooseFiles(const FileSet& a_files) {
        std::string listing;
        // A changed, added or renamed file changes the listing and so moves the whole folder to a
        // new address.
        for (const auto& [name, bytes] : a_files) listing += name + HashOf(bytes);
        const std::string folder = "files/" + VersionOf(AsBytes(listing));
        for (const auto& [name, bytes] : a_files) Add((folder + '/').append(name), bytes);
        return AddressOf(folder);
    }

    void Write() const {
        const fs::path& folder = m_options.outFolder;
        // A folder with content but no manifest is refused, because RemoveStale deletes the files
        // that it does not know.
        if (fs::exists(folder) && !fs::is_empty(folder) && !fs::exists(folder / kManifestFile))
            Fail(folder, "holds files that the packer did not write");

        // Files whose bytes already match are not written again. The clean-up waits until the
        // writes are done, so a failed write deletes nothing.
        for (const auto& [path, bytes] : m_files)
            if (Files::Read(folder / path) != bytes && !Files::Write(folder / path, bytes))
                Fail(folder / path, "cannot be written");
        for (const std::string_view published : kPublishedFolders) RemoveStale(folder / published);
    }

private:
    void RemoveStale(const fs::path& a_folder) const {
        for (const fs::path& entry : ListFolder(a_folder)) {
            // The call to symlink_status does not follow links, so a link to a folder is treated
            // as a file and its target is not entered.
            const bool isFolder = fs::is_directory(fs::symlink_status(entry));
            // Children go first, so a folder that held nothing but stale files is empty by the
            // time of the test and goes too.
            if (isFolder) RemoveStale(entry);
            if (isFolder ? fs::is_empty(entry) : !m_files.contains(entry.lexically_relative(m_options.outFolder)))
                fs::remove(entry);
        }
    }

    // A reference, so the options must outlive the publication.
    const PackOptions& m_options;
    FileSet m_files;
};

/// The pictures and sounds that the app fetches by address, with the further names that copies.csv gives them.
FileSet ReadLooseFiles(const fs::path& a_folder, const PictureStudio& a_studio) {
    const fs::path copies = a_folder / "copies.csv";
    FileSet files;
    const auto add = [&](const Place& a_place, const fs::path& a_name, Bytes a_bytes) {
        // The name is normalised first, so "a/./b.png" and "a/b.png" count as the same.
        if (!files.emplace(a_name.lexically_normal(), std::move(a_bytes)).second)
            Fail(a_place, "the name \"{}\" is used twice", a_name.string());
    };

    std::vector<fs::path> pictures;
    for (const fs::path& file : ListTree(a_folder)) {
        if (file.extension() == ".svg")
            pictures.push_back(file);
        else if (file != copies)
            add(file, file.lexically_relative(a_folder), ReadSource(file));
    }
    for (const PackedPicture& picture : a_studio.Pack(pictures))
        add(picture.source, picture.source.parent_path().lexically_relative(a_folder) / picture.FileName(),
            picture.bytes);

    // Copies come after files and pictures, so a row may name a rendered picture or the copy of an
    // earlier row, but not that of a later one.
    for (const Record& copy : ReadTable(copies, {{"Copy"}, {"Of"}})) {
        const auto original = files.find(copy.Text("Of"));
        if (original == files.end()) Fail(copy.place, "there is no file \"{}\"", copy.Text("Of"));
        if (!Files::Inside(a_folder, copy.Text("Copy"))) Fail(copy.place, "the copy lies outside the folder");
        add(copy.place, copy.Text("Copy"), original->second);
    }
    return files;
}

}  // namespace

std::filesystem::path PackOptions::DefaultConfigFile() {
    return SEOGA_CONFIG_FILE;
}

void PackContent(const PackOptions& a_options) {
    const fs::path& source = a_options.sourceFolder;
    if (!fs::is_directory(source)) Fail(source, "is not a folder");

    const PictureStudio studio(a_options.cacheFolder);
    const Catalogue catalogue(source / "catalogue");
    ServiceTables service(source / "service", catalogue);
    const Bundles bundles(source / "bundles", studio);
    const FileSet looseFiles = ReadLooseFiles(source / "files", studio);

    Publication out(a_options);
    service.Set("RES_INFO_URL", out.AddEnciphered("records", ToBytes(catalogue.Text()), service.Get("RES_INFO_KEY")));
    service.Set("APP_INFO_URL",
                out.AddEnciphered("positions", bundles.PositionDatabase(), service.Get("APP_INFO_KEY")));
    service.Set("ASSET_BUNDLE_URL", out.AddBundles(bundles.Zips()));
    service.Set("USE_ASSET_BUNDLE", "1");
    service.Set("APP_CDN_URL", out.AddLooseFiles(looseFiles));
    // Comes after the Set calls, so that the tables hold the new addresses by then.
    out.Add(std::string(ContentLayout::kRulebookFile), ToBytes(service.Rulebook(looseFiles)));
    for (const fs::path& page : ListTree(source / "pages")) out.Add(page.lexically_relative(source), ReadSource(page));
    out.Write();
}

}  // namespace seoga
