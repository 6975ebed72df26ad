/*
 * Packs small source folders and checks the output as its readers would: bundles through the
 * manifest, settings through the rulebook, enciphered files with the openssl program, positions
 * with sqlite3. The fixture holds one source and one output folder for each test, and Pack may be
 * called several times on them. Later tests compare whole output trees, to show that equal sources
 * give equal bytes, that changes give new addresses, and that a mistake leaves no output.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "pack/Packer.h"
#include "pack/Program.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Picture.h"
#include "support/TempFolder.h"

namespace seoga {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;
using Texts = std::map<std::string, std::string>;

// The canvas of 100 by 60 is what the expected sizes and positions are worked out from. The xi
// namespace is declared here so that a body can include other files.
std::string Svg(std::string_view a_strBody) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude"
                               width="100" height="60">{}</svg>)",
                       a_strBody);
}

// The rectangle covers the whole canvas, so no pixel is transparent and the picture is packed as a
// JPEG.
const std::string kOpaqueSvg = Svg(R"(<rect width="100" height="60" fill="red"/>)");

Texts Unzip(const fs::path& a_file) {
    Texts entries;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(a_file.c_str(), ZIP_CHECKCONS, nullptr),
                                                           zip_discard);
    // The number of entries read so far is the index of the next, which needs each name to occur
    // once. An archive that cannot be opened gives an empty map.
    for (zip_stat_t entry; archive && zip_stat_index(archive.get(), entries.size(), 0, &entry) == 0;) {
        std::string& text = entries[entry.name] = std::string(entry.size, 0);
        zip_file_t* file = zip_fopen_index(archive.get(), entry.index, 0);
        zip_fread(file, text.data(), text.size());
        zip_fclose(file);
    }
    return entries;
}

Texts ReadTree(const fs::path& a_folder) {
    Texts files;
    // Keyed by the path within the folder, so trees in different places, or of different runs, can
    // be compared.
    for (const fs::path& file : pack::ListTree(a_folder))
        files[file.lexically_relative(a_folder)] = Files::ReadText(file).value();
    return files;
}

class Packer : public testing::Test {
protected:
    // MODE_NORMAL replaces the first part of the key, and the last part comes from COMMON. The
    // keys of the cipher test therefore begin with "a" and not with "x".
    Packer() {
        Files::Write(m_options.configFile, AsBytes(R"({"COMMON": {"CIPHER_KEY_FIRST": "x", "CIPHER_KEY_LAST": "z"},
                                                       "MODE_NORMAL": {"CIPHER_KEY_FIRST": "a"}})"));
    }

    /// Packs the source with these files added or replaced.
    void Pack(const Texts& a_files) {
        // Files of earlier calls stay in the source, so Pack({}) packs the same source again.
        for (const auto& [name, text] : a_files) Files::Write(m_options.sourceFolder / name, AsBytes(text));
        PackContent(m_options);
    }

    nlohmann::json Rulebook() const { return nlohmann::json::parse(Files::ReadText(m_out / "service.json").value()); }

    fs::path FileAt(const std::string& a_strAddress) const {
        // std::size counts the terminating null too: 10 for a prefix of 9 characters. That also
        // drops the slash behind it; with the slash left, the rest would be an absolute path and
        // replace m_out.
        return m_out / a_strAddress.substr(std::size("[CDN_URL]"));
    }
    fs::path FileOf(const char* a_szSetting) const { return FileAt(Rulebook()["Settings"][a_szSetting]); }

    /// Finds the bundle as the app does, and holds it against the manifest's hash.
    Texts Bundle(const std::string& a_strFolder) const {
        // The manifest is an entry of an archive and holds pairs of a bundle name and a hash,
        // split by white space.
        std::istringstream manifest(Unzip(m_out / "ab_and/Android")["AssetBundleManifest.txt"]);
        for (std::string name, hash; manifest >> name >> hash;) {
            // The dash belongs to the comparison, so that "art" does not find a bundle whose
            // folder merely begins with those letters.
            if (!name.starts_with(a_strFolder + "-")) continue;
            const fs::path file = FileOf("ASSET_BUNDLE_URL") / "900" / name;
            EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(Files::Read(file).value())), hash);
            return Unzip(file);
        }
        // A folder without a bundle gives an empty map, so the caller's expectation on the content
        // is what fails.
        return {};
    }

    std::string Positions(const fs::path& a_file) const {
        // The order is fixed, because the tests compare the whole output as one string. Reading
        // /dev/null as the init file keeps a user's own sqlite3 settings from changing its form.
        const char* query = "SELECT ResName, PosX, PosY, Width, Height FROM SlicedInfo ORDER BY ResName";
        return std::string(AsText(pack::RunProgram(a_file, {"sqlite3", "-init", "/dev/null", a_file, query})));
    }

    // Declared first, since the paths below are made from it.
    TempFolder m_folder;
    const fs::path m_out = m_folder / "out";
    PackOptions m_options{m_folder / "source", m_out, m_folder / "config.json"};
};

// The byte order mark, the row that begins with "#" and the row of empty cells leave no trace, and
// empty cells are left out. In the last row 26 commas after column B lead to column 28, which is
// AB, and its markup is kept. In a sheets file a row without a name belongs to the sheet above it,
// and each sheet becomes a file of its own. The drafts subfolder is not packed.
TEST_F(Packer, TurnsWhatASpreadsheetSavesIntoTagText) {
    Pack({{"bundles/story/p-1.csv", "\xEF\xBB\xBF#장면,줄\r\n1,1,,\"가, \"\"나\"\"\r\n다\",,\r\n,,,\r\n1,2" +
                                        std::string(26, ',') + "<b>끝</b>"},
          {"bundles/story/routes.sheets.csv", "#Sheet\na-2,2,1\n,2,2\na-2,2,3\nb-2,2,1\n"},
          {"bundles/story/drafts/x.doc", "not packed"}});

    const Texts expected = {
        {"p-1.txt",
         "<item><A>1</A><B>1</B><D>가, \"나\"\n다</D></item>\n<item><A>1</A><B>2</B><AB><b>끝</b></AB></item>\n"},
        {"a-2.txt", "<item><A>2</A><B>1</B></item>\n<item><A>2</A><B>2</B></item>\n<item><A>2</A><B>3</B></item>\n"},
        {"b-2.txt", "<item><A>2</A><B>1</B></item>\n"},
    };
    EXPECT_EQ(Bundle("story"), expected);
}

TEST_F(Packer, PacksOpaquePicturesAsJpegAndOthersAsPng) {
    Picture solid = Picture::Blank(4, 4);
    // Encoded while the picture is still blank, hence transparent; filling it with 255 then makes
    // it opaque white.
    const std::string clearPng(AsText(solid.EncodePng()));
    std::ranges::fill(solid.pixels, 255);
    const std::string jpeg(AsText(solid.EncodeJpeg(50)));
    Pack({{"pieces/wall.svg", kOpaqueSvg},
          {"bundles/art/room.svg", Svg(R"(<xi:include href="../../pieces/wall.svg"/>)")},
          {"bundles/art/dot.svg", Svg(R"(<circle r="9"/>)")},
          {"bundles/art/clear.png", clearPng},
          {"bundles/art/solid.png", std::string(AsText(solid.EncodePng()))},
          {"bundles/art/photo.jpeg", jpeg},
          {"bundles/art/tune.ogg", "OggS..."}});

    // room.svg has no shape of its own and is opaque only through the file it includes. The JPEG
    // keeps its exact bytes and changes just its extension, while the opaque PNG is encoded anew.
    Texts bundle = Bundle("art");
    EXPECT_THAT(bundle, ElementsAre(Key("clear.png"), Key("dot.png"), Key("photo.jpg"), Key("room.jpg"),
                                    Key("solid.jpg"), Key("tune.ogg")));
    EXPECT_EQ(bundle["photo.jpg"], jpeg);
    // Outside a layers file nothing is cropped: the small circle keeps the canvas width.
    EXPECT_EQ(Picture::Decode(AsBytes(bundle["dot.png"])).value().nWidth, 100);
}

// Positions run from the centre of the canvas at 50,30 to the centre of the crop, upwards
// positive. The body spans 10 to 29, is widened to 20, and has its centre at 20,50, which gives
// -30 and -20. The two eyes share the box around both, 60 to 80 by 0 to 10, with its centre at
// 70,5: 20 and 25. The twin shows that a reused shape and a second class name work too.
TEST_F(Packer, CropsEachLayerAndGivesTheFramesOfOneTheSamePlace) {
    Pack({{"bundles/art/girl.layers.svg", Svg(R"(
        <g class="layer" id="body"><rect id="block" x="10" y="40" width="19" height="20"/></g>
        <g class="layer" id="eye_1"><rect x="60" y="0" width="10" height="10"/></g>
        <g class="layer" id="eye_2"><rect x="60" y="8" width="20" height="2"/></g>
        <g class="big layer" id="twin"><use href="#block" x="30" y="-20"/></g>)")}});

    EXPECT_EQ(
        Positions(FileOf("APP_INFO_URL")),
        "body|-30.0|-20.0|20.0|20.0\neye_1|20.0|25.0|20.0|10.0\neye_2|20.0|25.0|20.0|10.0\ntwin|0.0|0.0|20.0|20.0\n");
    const Picture closed = Picture::Decode(AsBytes(Bundle("art")["eye_2.png"])).value();
    // The shared box starts at row 0, so eye_2 begins at row 8 of its picture and the rows above
    // are transparent.
    EXPECT_EQ(closed.At(0, 7)[3], 0);
    EXPECT_EQ(closed.At(19, 8)[3], 255);
}

// A key is eight bytes, as DES takes them: the first part from the config, six characters from the
// settings and the last part from the config. The same bytes serve as the initial vector.
TEST_F(Packer, TheCatalogueAndThePositionsDecipherWithOpenSsl) {
    Pack({{"service/settings.csv", "RES_INFO_KEY,123456\nAPP_INFO_KEY,654321\n"},
          {"catalogue/heroinfo.csv", "#ResNo,Hero,Name\n101,1,시우,150,80,20\n"},
          {"bundles/art/bg1.svg", kOpaqueSvg}});

    const auto decipher = [&](const char* a_szSetting, std::string_view a_strKey) {
        const std::string key = Crypto::ToHex(AsBytes(a_strKey));
        // DES is in OpenSSL's legacy provider. Naming a provider stops the default one from
        // loading by itself, so both are named.
        return pack::RunProgram(m_out, {"openssl", "enc", "-d", "-des-cbc", "-provider", "legacy", "-provider",
                                        "default", "-K", key, "-iv", key, "-in", FileOf(a_szSetting)});
    };
    EXPECT_THAT(std::string(AsText(decipher("RES_INFO_URL", "a123456z"))),
                HasSubstr("<heroinfo>\n<item>101`1`시우`150`80`20</item>\n</heroinfo>"));
    // sqlite3 needs a file to open, so the deciphered database is written out first.
    Files::Write(m_folder / "positions", decipher("APP_INFO_URL", "a654321z"));
    EXPECT_EQ(Positions(m_folder / "positions"), "bg1|0.0|0.0|100.0|60.0\n");
}

// Goods of the service come first, then the catalogue's items, whose prices are taken from their
// own rows: 30 for 401 and 0 for 111. Grants are numbers split by spaces. The advert names a copy
// of ads/red.jpg, which exists only once red.svg has been packed, so copies go by packed names.
TEST_F(Packer, GivesTheServiceThePricesAndRewardsOfTheCatalogue) {
    Pack({{"catalogue/hintitems.csv", "401,1,1,2,5,30"},
          {"catalogue/illustitems.csv", "111,1,그림,illust1,0,0,0,0"},
          {"catalogue/goldevent.csv", "151,1,미션,70,2,3"},
          {"service/goods.csv", "900,꾸러미,20"},
          {"service/grants.csv", "900,401 111"},
          {"service/adverts.csv", "quit,1,광고,[FILES]/ads/copy.jpg"},
          {"files/copies.csv", "ads/copy.jpg,ads/red.jpg"},
          {"files/ads/red.svg", kOpaqueSvg}});

    nlohmann::json book = Rulebook();
    EXPECT_EQ(book["Goods"], R"([{"No": 900, "Name": "꾸러미", "Price": 20, "Grants": [401, 111]},
                                 {"No": 401, "Price": 30}, {"No": 111, "Price": 0}])"_json);
    EXPECT_EQ(book["Events"], R"([{"No": 151, "Name": "미션", "Category": "GoldEvent", "Gold": 70,
                                   "LimitType": 2, "LimitCount": 3}])"_json);
    EXPECT_TRUE(Picture::Decode(Files::Read(FileAt(book["Adverts"][0]["Picture"])).value()));
}

// The first tree is made before a cache folder is set, and the three states of the cache are held
// against it.
TEST_F(Packer, TheSameSourceGivesTheSameBytesWhateverTheCacheHolds) {
    Pack({{"bundles/art/bg1.svg", kOpaqueSvg},
          {"bundles/art/a.layers.svg", Svg(R"(<g class="layer" id="dot"><circle r="9"/></g>)")},
          {"bundles/story/p-1.csv", "1,1"},
          {"service/settings.csv", "RES_INFO_KEY,123456"}});
    const Texts first = ReadTree(m_out);

    m_options.cacheFolder = m_folder / "cache";
    for (const std::string_view cache : {"empty", "filled", "damaged"}) {
        // Each entry is set to 20 bytes, so the packer has to notice that it cannot use it.
        if (cache == "damaged")
            for (const fs::path& entry : pack::ListTree(m_options.cacheFolder)) fs::resize_file(entry, 20);
        // With the output gone, all files must be written again and none can pass as a leftover.
        Files::Remove(m_out);
        Pack({});
        // Compared inside EXPECT_TRUE, so that a failure does not print whole binary files.
        EXPECT_TRUE(ReadTree(m_out) == first) << cache;
    }
}

// The number changes in a piece, a price and a song. The layers file keeps its own text, so its
// bundle can only change through the piece it includes.
TEST_F(Packer, WhatChangedGetsANewAddressAndItsOldFileGoes) {
    m_options.cacheFolder = m_folder / "cache";
    const auto source = [](std::string_view a_strNumber) {
        return Texts{{"pieces/dot.svg", Svg(fmt::format(R"(<circle r="{}"/>)", a_strNumber))},
                     {"bundles/art/a.layers.svg",
                      Svg(R"(<g class="layer" id="a"><xi:include href="../../pieces/dot.svg"/></g>)")},
                     {"bundles/kept/p-1.csv", "1,1"},
                     {"catalogue/hintitems.csv", fmt::format("401,1,1,2,5,{}", a_strNumber)},
                     {"files/song.mp3", std::string(a_strNumber)}};
    };
    Pack(source("10"));
    const Texts before = ReadTree(m_out);
    Pack(source("20"));
    const Texts after = ReadTree(m_out);

    std::vector<std::string> keptAddresses;
    for (const auto& file : after)
        if (before.contains(file.first)) keptAddresses.push_back(file.first);
    // The manifest and the rulebook have fixed addresses although their content changes; of the
    // rest, only the untouched bundle keeps its path. Equal counts then show that the old files
    // were removed.
    EXPECT_THAT(keptAddresses, ElementsAre("ab_and/Android", HasSubstr("bundles/900/kept-"), "service.json"));
    EXPECT_EQ(after.size(), before.size());
}

// Rows are counted, not lines of text: an empty row counts, so the first case fails in row 3, but
// a quoted cell with a line break is one row, so the second fails in row 2. With 27 commas the "x"
// stands in column 29, one past AB. Sheet x may not go on after y has begun, and the complaint
// names the row where x first stood. Clashes between two files name both places.
TEST_F(Packer, NamesTheFileAndRowOfAMistakeAndWritesNothing) {
    const struct {
        Texts files;
        const char *place, *complaint;
    } cases[] = {
        {{{"bundles/a/s.csv", "1,1\n\n1,x"}}, "s.csv:3: ", "whole numbers"},
        {{{"bundles/a/s.csv", "1,1,\"two\nlines\"\n1,2,\"open"}}, "s.csv:2: ", "never closed"},
        {{{"bundles/a/s.csv", "1,1,\"a\" b"}}, "s.csv:1: ", "text follows"},
        {{{"bundles/a/s.csv", "1,1,\xB0\xA1"}}, "s.csv:1: ", "UTF-8"},
        {{{"bundles/a/s.csv", "1,1" + std::string(27, ',') + "x"}}, "s.csv:1: ", "past column AB"},
        {{{"bundles/a/s.csv", "1,1,</C>"}}, "s.csv:1: ", "</C>"},
        {{{"bundles/a/s.sheets.csv", ",1,1"}}, "s.sheets.csv:1: ", "name its sheet"},
        {{{"bundles/a/s.sheets.csv", "x,1,1\ny,1,1\nx,1,2"}}, "s.sheets.csv:3: ", "s.sheets.csv:1"},
        {{{"bundles/a/x.csv", "1,1"}, {"bundles/b/x.svg", kOpaqueSvg}}, "b/x.svg: ", "a/x.csv"},
        {{{"bundles/a/x.wav", ""}}, "x.wav: ", "holds only"},
        {{{"bundles/a/x.ogg", "RIFF"}}, "x.ogg: ", "not the sound"},
        {{{"bundles/a/x.png", "junk"}}, "x.png: ", "not a picture"},
        {{{"bundles/a/x.svg", Svg(R"(<xi:include href="gone.svg"/>)")}}, "x.svg: ", "gone.svg"},
        {{{"bundles/a/x.layers.svg", Svg(R"(<g class="layer" id="void"/>)")}}, "x.layers.svg: ", "shows nothing"},
        {{{"bundles/a b/x.csv", "1,1"}}, "a b: ", "a bundle is"},
        {{{"catalogue/heroes.csv", ""}}, "heroes.csv: ", "not a group"},
        {{{"catalogue/heroinfo.csv", "#\n1,1,시우,150,80"}}, "heroinfo.csv:2: ", "LastScene"},
        {{{"catalogue/heroinfo.csv", "1,1,시,우,150,80,20"}}, "heroinfo.csv:1: ", "7 cells"},
        {{{"catalogue/heroinfo.csv", "1,1,시`우,150,80,20"}}, "heroinfo.csv:1: ", "backtick"},
        {{{"catalogue/heroinfo.csv", "1,1,a,0,0,0\n1,2,b,0,0,0"}}, "heroinfo.csv:2: ", "already used"},
        {{{"catalogue/hintitems.csv", "4,1,1,2,5,30"}, {"service/goods.csv", "4,,9"}},
         "hintitems.csv:1: ",
         "goods.csv:1"},
        {{{"catalogue/promotionpopupitems.csv", "1,1,a,4,1,<price>8</price>"}, {"service/goods.csv", "4,,9"}},
         "promotionpopupitems.csv:1: ",
         "costs 9"},
        {{{"service/goods.csv", "4,,9"}, {"service/grants.csv", "4,5"}}, "grants.csv:1: ", "5 is not for sale"},
        {{{"service/attendance.csv", "silver,10"}}, "attendance.csv:1: ", "gold|pirra"},
        {{{"service/episodes.csv", "1,,0,5,4"}}, "episodes.csv:1: ", "First"},
        {{{"service/settings.csv", "APP_INFO_KEY,short"}}, "settings.csv:1: ", "6 ASCII"},
        {{{"service/adverts.csv", "full,1,,[FILES]/gone.jpg"}}, "adverts.csv:1: ", "gone.jpg"},
        {{{"files/a.txt", ""}, {"files/copies.csv", "../../b.txt,a.txt"}}, "copies.csv:1: ", "outside"},
    };
    for (const auto& c : cases) {
        // Pack only adds files, so the mistake of the case before would otherwise still be in the
        // source.
        Files::Remove(m_options.sourceFolder);
        EXPECT_THAT([&] { Pack(c.files); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(c.place), HasSubstr(c.complaint))));
        // Not even the folder may appear, so mistakes have to be found before the first file is
        // written.
        EXPECT_FALSE(Files::Exists(m_out)) << c.place;
    }
}

// The source stands in for a folder with someone else's files. Pack writes the sheet there first,
// so the folder is not empty when the packer refuses it, and the sheet must still be all it holds.
TEST_F(Packer, LeavesAFolderThatIsNotItsOwnAlone) {
    m_options.outFolder = m_options.sourceFolder;
    EXPECT_THROW(Pack({{"bundles/story/p-1.csv", "1,1"}}), std::runtime_error);
    EXPECT_THAT(ReadTree(m_options.sourceFolder), ElementsAre(Key("bundles/story/p-1.csv")));
}

}  // namespace
}  // namespace seoga
