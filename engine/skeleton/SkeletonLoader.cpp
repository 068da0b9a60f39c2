/*
 * Loads skeleton files in two stages. Decoding reads the file into data and collects faults
 * without touching textures or the log; finishing loads the pictures, works out each attachment's
 * size and texture coordinates, and logs the faults. A fault in a picture costs only the
 * attachment concerned, and the skeleton is still delivered.
 */
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/skeleton/SkeletonTypes.h"

#include <map>

namespace Engine {
namespace {

/// What the worker hands to the main thread: the data read so far and the faults to log there.
struct DecodedSkeleton {
    std::shared_ptr<SkeletonData> data;
    std::vector<std::string> faults;
};

/// Texels of a pack picture per design pixel of its source: pictures are rasterised at half size.
constexpr float texelsPerDesignPixel = Sprite::defaultPixelsPerUnit / 100.0f;

} // namespace

// Fills in the fields of each attachment that depend on its picture. One that fails a check keeps
// its null texture, which is what makes the geometry builder pass over it.
void LoadSkeletonPictures(SkeletonData& data, Resources& resources, std::vector<std::string>& faults) {
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> loaded;
    for (Skin& skin : data.skins) {
        for (Skin::Entry& entry : skin.entries) {
            Attachment& attachment = entry.attachment;
            // Failed loads are remembered as well, so a missing picture is requested once here,
            // yet is reported for every attachment that names it.
            auto found = loaded.find(attachment.picture);
            if (found == loaded.end()) {
                found = loaded.emplace(attachment.picture, resources.Load<Texture>(attachment.picture)).first;
            }
            const std::shared_ptr<Texture>& texture = found->second;
            if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
                faults.push_back(fmt::format("{}: no picture \"{}\"", attachment.where, attachment.picture));
                continue;
            }
            const glm::vec2 side(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
            // Starts as the whole picture, in texels; a region replaces it only when both its
            // width and its height are above zero.
            glm::vec4 rect(0, 0, side);
            if (attachment.region.z > 0 && attachment.region.w > 0) {
                rect = attachment.region * texelsPerDesignPixel;
                // Half a texel of slack, for regions measured on the source before it was halved.
                if (rect.x < -0.5f || rect.y < -0.5f || rect.x + rect.z > side.x + 0.5f ||
                    rect.y + rect.w > side.y + 0.5f) {
                    faults.push_back(fmt::format("{}: the region lies outside the picture \"{}\", which is {} by {} "
                                                 "design pixels",
                                                 attachment.where, attachment.picture, side.x / texelsPerDesignPixel,
                                                 side.y / texelsPerDesignPixel));
                    continue;
                }
            }
            // Set only after the checks, so an attachment with a texture also has its size and
            // coordinates.
            attachment.texture = texture;
            attachment.size = glm::vec2(rect.z, rect.w) / Sprite::defaultPixelsPerUnit;
            // v runs down the texture: the lower left corner takes the region's bottom edge.
            attachment.uvMin = glm::vec2(rect.x, rect.y + rect.w) / side;
            attachment.uvMax = glm::vec2(rect.x + rect.z, rect.y) / side;
        }
    }
}

void RegisterSkeletonLoader(Resources& resources) {
    AssetLoader loader;
    loader.extensions = {".skeleton.yaml"};
    loader.decode = [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<void> {
        auto node = ReadDataFile(file, error);
        if (!node) {
            return nullptr;
        }
        auto decoded = std::make_shared<DecodedSkeleton>();
        decoded->data = ReadSkeleton(*node, decoded->faults);
        if (!decoded->data) {
            // Without data there is no finishing stage to log the faults, so the first one becomes
            // the error.
            error = decoded->faults.empty() ? "not a skeleton" : decoded->faults.front();
            return nullptr;
        }
        return decoded;
    };
    // Holds `resources` by reference, so it must outlive the registered loader. The cast relies on
    // decode having returned a DecodedSkeleton.
    loader.finish = [&resources](std::shared_ptr<void> result, const std::string&) -> std::shared_ptr<Asset> {
        auto decoded = std::static_pointer_cast<DecodedSkeleton>(result);
        // Runs before the faults are logged, since it adds its own to the same list.
        LoadSkeletonPictures(*decoded->data, resources, decoded->faults);
        for (const std::string& fault : decoded->faults) {
            Log::Error("{}", fault);
        }
        return decoded->data;
    };
    resources.RegisterLoader<SkeletonData>(std::move(loader));
}

} // namespace Engine
