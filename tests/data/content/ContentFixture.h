#pragma once

#include <map>

#include "data/ServerFixture.h"
#include "data/content/ResManager.h"
#include "service/LocalService.h"

namespace seoga {

/// A small source, packed by the packer and served by the local service. It has the bundles "art", "sounds" and
/// "texts".
class ContentTest : public DataTest {
protected:
    using Source = std::map<std::string, std::string>;
    /// The pictures tile0 to tile7 are 10 by 10.
    static constexpr int kTileCount = 8;
    static constexpr int kTileSize = 400;

    ContentTest();
    ~ContentTest() override;

    /// Packs the source again with these files added or replaced, and restarts the service.
    void Publish(const Source& a_files);
    /// Lets the test change the answer to every download whose path holds the text; null ends that.
    void Tamper(std::string a_strPathPart, std::function<void(LocalService::Reply&)> a_change);
    /// The stems of the files asked for since the last call, such as "records" and "art".
    std::vector<std::string> TakeDownloads();

    /// Begins a run, up to the launch answer.
    void Launch();
    /// Starts the content and gives the one result that it reports.
    int Init();
    /// Downloads the missing bundles as the update screen does, and gives the last progress.
    float Update();
    /// All three.
    void StartWithContent();

    void AwaitPreparations();
    static void SetBudgets(int a_nSpriteBytes, int a_nAudioBytes);
    static ResManager& Res() { return ResManager::shared(); }
    static std::string Tile(int a_nNumber) { return fmt::format("tile{}", a_nNumber); }
    static std::string Png(int a_nWidth, int a_nHeight);
    std::ptrdiff_t CountFiles(std::string_view a_strFolder) const;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_ltDownloads;
    std::unique_ptr<LocalService> m_service;
};

}  // namespace seoga
