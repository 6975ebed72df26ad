/*
 * Turns picture files into the bytes that are published. Pack splits its inputs by extension: SVG
 * files are read into drawings, and each drawing is recalled from the cache folder or rendered
 * with rsvg-convert, while the other files are decoded and then kept or encoded anew. Fresh
 * pictures of both kinds pass through Encode, which settles the format by whether the picture is
 * opaque. Threads share the work through one counter, yet results are joined in input order, so
 * timing does not show in the output.
 */
#include "pack/PictureStudio.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "pack/Program.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Picture.h"

namespace seoga::pack {
namespace {

using Pictures = std::vector<PackedPicture>;

constexpr int kJpegQuality = 92;
constexpr int kOpacityByte = 3;
/// Raise it with every change to what Render gives, so that older renders are not recalled.
constexpr int kRenderVersion = 1;
constexpr std::string_view kCacheExtension = ".render";
// Counted from the entry's last write time, which Recall renews at each hit.
constexpr std::chrono::days kCacheLife{30};

/// The lists that the work gives for each input, joined in the order of the inputs.
template <class Input, class Work>
auto JoinInParallel(const std::vector<Input>& a_ltInputs, const Work& a_work) {
    using List = std::invoke_result_t<Work, const Input&>;
    // One slot for each input, made before the threads start. The counter hands out each index
    // once, so no two threads write to the same list and no lock is needed.
    std::vector<List> lists(a_ltInputs.size());
    std::atomic<std::size_t> next = 0;
    const auto workOn = [&] {
        for (std::size_t index = next++; index < lists.size(); index = next++) lists[index] = a_work(a_ltInputs[index]);
    };

    // hardware_concurrency may answer 0 when the number is unknown; without the lower bound no
    // worker would start and the lists would stay empty.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, workOn);
    // Rethrows what a worker threw. The remaining futures then wait for their threads as they are
    // destroyed, which happens before the lists and the counter go.
    for (auto& worker : workers) worker.get();

    List joined;
    for (List& list : lists) std::ranges::move(list, std::back_inserter(joined));
    return joined;
}

bool IsJpeg(ByteView a_file) {
    return AsText(a_file).starts_with("\xFF\xD8");
}

Picture Decode(const fs::path& a_source, ByteView a_file) {
    std::optional<Picture> picture = Picture::Decode(a_file);
    if (!picture) Fail(a_source, "is not a picture that the app can show");
    return std::move(*picture);
}

/// A file that is in the right format already is kept as it is.
PackedPicture Encode(const fs::path& a_source, std::string a_strName, const Picture& a_picture, Bytes a_file = {}) {
    // A transparent PNG keeps its bytes, and so does a JPEG, but an opaque PNG becomes a JPEG.
    // Cropped frames come without a file and are encoded in either case.
    if (!a_picture.IsOpaque())
        a_file = a_file.empty() ? a_picture.EncodePng() : a_file;
    else if (!IsJpeg(a_file))
        a_file = a_picture.EncodeJpeg(kJpegQuality);
    if (a_file.empty()) Fail(a_source, "cannot be encoded");
    // The offsets are 0 because a whole picture has its centre on that of its canvas; CropFrames
    // sets them for layers.
    return {a_source, std::move(a_strName), std::move(a_file), 0, 0, a_picture.nWidth, a_picture.nHeight};
}

PackedPicture PackWhole(const fs::path& a_source, std::string a_strName, const Bytes& a_file) {
    return Encode(a_source, std::move(a_strName), Decode(a_source, a_file), a_file);
}

/// In pixels from the top left; the right and the bottom lie just outside.
struct Box {
    // Starts inside out, so that the first visible pixel sets all four sides. While nRight is 0,
    // nothing visible has been found.
    int nLeft = INT_MAX, nTop = INT_MAX, nRight = 0, nBottom = 0;

    void Enclose(const Picture& a_picture) {
        for (int y = 0; y < a_picture.nHeight; ++y) {
            // Each row is narrowed from both ends. In a row of 10 pixels that shows pixels 3 to 6,
            // left stops at 3 and right at 7; in a row that shows nothing they meet, and the box
            // stays as it is.
            const std::uint8_t* opacity = a_picture.At(0, y) + kOpacityByte;
            int left = 0, right = a_picture.nWidth;
            while (left < right && opacity[std::ptrdiff_t{left} * Picture::kBytesPerPixel] == 0) ++left;
            while (left < right && opacity[std::ptrdiff_t{right - 1} * Picture::kBytesPerPixel] == 0) --right;
            if (left < right)
                *this = {std::min(nLeft, left), std::min(nTop, y), std::max(nRight, right), std::max(nBottom, y + 1)};
        }
    }
};

/// The frames share one crop, because the app shows them all at the place of the first.
Pictures CropFrames(const Drawing& a_drawing, const std::vector<Bytes>& a_ltFiles) {
    std::vector<Picture> canvases;
    Box box;
    // All frames are enclosed before the first is cropped, since a later frame may still widen the
    // box.
    for (const Bytes& file : a_ltFiles) box.Enclose(canvases.emplace_back(Decode(a_drawing.source, file)));
    if (box.nRight == 0) Fail(a_drawing.source, "the layer \"{}\" shows nothing", a_drawing.ltFrames.front().strName);

    // Even sides put the centre on a whole pixel, so that layers line up without blur.
    const auto even = [](int a_nLength) { return a_nLength + a_nLength % 2; };
    // A box from 10 to 21 is 11 wide and becomes 12; the added column lies on the right, so nLeft
    // stays.
    const int width = even(box.nRight - box.nLeft);
    const int height = even(box.nBottom - box.nTop);

    Pictures frames;
    for (const Picture& canvas : canvases) {
        // One frame is added for each canvas, so the count so far is the index of this one; it
        // must be read before push_back.
        const std::string& name = a_drawing.ltFrames[frames.size()].strName;
        frames.push_back(Encode(a_drawing.source, name, canvas.Cropped(box.nLeft, box.nTop, width, height)));
        // The centre of the crop less the centre of the canvas: with a canvas of 100, a left side
        // of 10 and a width of 12, 10 + (12 - 100) / 2 = -34.
        frames.back().dX = box.nLeft + (width - canvas.nWidth) / 2.0;
        // The sign is turned because y runs up here but down in the box: a canvas of 100, a height
        // of 12 and a top of 10 give 44 - 10 = 34, above the centre.
        frames.back().dY = (canvas.nHeight - height) / 2.0 - box.nTop;
    }
    return frames;
}

Pictures Render(const Drawing& a_drawing) {
    std::vector<Bytes> files;
    files.reserve(a_drawing.ltFrames.size());
    for (const auto& frame : a_drawing.ltFrames)
        files.push_back(RunProgram(a_drawing.source, {"rsvg-convert"}, frame.strSvg));
    if (a_drawing.bIsLayer) return CropFrames(a_drawing, files);
    // Uses the first frame alone, so ltFrames must not be empty.
    return {PackWhole(a_drawing.source, a_drawing.ltFrames.front().strName, files.front())};
}

// The JPEG quality is not in the digest, so a new kJpegQuality calls for a new kRenderVersion as
// well. Nor is the source path, which is why Recall takes it from the caller.
std::string CacheName(const Drawing& a_drawing) {
    std::string all = fmt::format("{} {}", kRenderVersion, a_drawing.bIsLayer);
    for (const auto& frame : a_drawing.ltFrames) all += frame.strName + frame.strSvg;
    return Crypto::ToHex(Crypto::Sha256(AsBytes(all))).append(kCacheExtension);
}

// The order of the values must match the positions that Recall reads.
void Remember(const fs::path& a_entry, const Pictures& a_pictures) {
    nlohmann::json list;
    for (const PackedPicture& picture : a_pictures)
        list.push_back({picture.strName, nlohmann::json::binary(picture.bytes), picture.dX, picture.dY, picture.nWidth,
                        picture.nHeight});
    Files::Write(a_entry, nlohmann::json::to_msgpack(list));
}

/// Nothing for an entry that is missing or damaged.
Pictures Recall(const fs::path& a_entry, const fs::path& a_source) try {
    Pictures pictures;
    // A missing file is parsed as empty bytes, which the parser rejects, so it ends in the same
    // handler as a damaged entry.
    for (const auto& item : nlohmann::json::from_msgpack(Files::Read(a_entry).value_or(Bytes())))
        pictures.push_back(
            {a_source, item.at(0), item.at(1).get_binary(), item.at(2), item.at(3), item.at(4), item.at(5)});
    std::error_code ignored;
    // Marks the entry as used, so that the constructor does not remove it. A failure here costs at
    // most a later render.
    fs::last_write_time(a_entry, fs::file_time_type::clock::now(), ignored);
    return pictures;
} catch (const nlohmann::json::exception&) {
    return {};
}

}  // namespace

// The ending follows the bytes, not the source: an opaque "a.png" is published as "a.jpg".
std::string PackedPicture::FileName() const {
    return strName + (IsJpeg(bytes) ? ".jpg" : ".png");
}

PictureStudio::PictureStudio(fs::path a_cacheFolder) : m_cacheFolder(std::move(a_cacheFolder)) {
    const auto oldest = fs::file_time_type::clock::now() - kCacheLife;
    std::error_code ignored;
    for (const fs::path& entry : ListFolder(m_cacheFolder))
        if (entry.extension() == kCacheExtension && fs::last_write_time(entry, ignored) < oldest) Files::Remove(entry);
}

// The comparison heeds case, so ".PNG" is not taken for a picture.
bool PictureStudio::IsPicture(const fs::path& a_file) {
    const fs::path type = a_file.extension();
    return type == ".svg" || type == ".png" || type == ".jpg" || type == ".jpeg";
}

Pictures PictureStudio::Pack(const std::vector<fs::path>& a_ltFiles) const {
    std::vector<fs::path> drawn, painted;
    // Whatever is not ".svg" is treated as painted; Pack does not ask IsPicture itself.
    for (const fs::path& file : a_ltFiles) (file.extension() == ".svg" ? drawn : painted).push_back(file);

    // All SVG files are read before the first render starts, so the second round can spread single
    // drawings over the threads, even those that share a file.
    Pictures pictures = JoinInParallel(JoinInParallel(drawn, &ReadDrawings),
                                       [this](const Drawing& a_drawing) { return RenderOrRecall(a_drawing); });
    const auto packFile = [](const fs::path& a_file) {
        return Pictures{PackWhole(a_file, a_file.stem(), ReadSource(a_file))};
    };
    // Painted pictures follow all the drawn ones, whatever their order in a_ltFiles.
    std::ranges::move(JoinInParallel(painted, packFile), std::back_inserter(pictures));
    return pictures;
}

Pictures PictureStudio::RenderOrRecall(const Drawing& a_drawing) const {
    if (m_cacheFolder.empty()) return Render(a_drawing);

    const fs::path entry = m_cacheFolder / CacheName(a_drawing);
    Pictures pictures = Recall(entry, a_drawing.source);
    // An empty recall differs in count as well, so missing and damaged entries are rendered and
    // written again.
    if (pictures.size() != a_drawing.ltFrames.size()) {
        pictures = Render(a_drawing);
        Remember(entry, pictures);
    }
    return pictures;
}

}  // namespace seoga::pack
