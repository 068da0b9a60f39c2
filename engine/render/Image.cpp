/*
 * Turns picture files or bytes into tightly packed RGBA pixels, and writes such pixels out as PNG,
 * through SDL_image. Both decoders load a surface and pass it to FromSurface, which checks its
 * size, converts its format and copies its rows. Both savers lend their own pixels to a surface;
 * EncodePng adds a small write-only SDL stream that gathers the output in a vector. Failures come
 * back as an empty or false result with `error` set.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>

namespace Engine {
namespace {

// Larger than any picture of the game, and small enough that its byte count cannot overflow.
constexpr int maximumSide = 16384;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of the surface, so every return frees it; a null one is a failed load, reported
// with SDL_image's last error.
std::optional<Image> FromSurface(SurfacePtr loaded, std::string& error) {
    if (!loaded) {
        error = fmt::format("not a readable picture ({})", IMG_GetError());
        return std::nullopt;
    }
    // At the limit a row is 65,536 bytes and the picture 1,073,741,824, which still fits a 32-bit
    // int.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > maximumSide || loaded->h > maximumSide) {
        error = fmt::format("a picture of {}x{} is outside the sizes that can be drawn", loaded->w, loaded->h);
        return std::nullopt;
    }
    // RGBA32 names the order of the bytes in memory, not within an integer, so it matches `pixels`
    // on either endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = fmt::format("can't convert the picture's pixels ({})", SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const size_t row = static_cast<size_t>(image.width) * 4;
    if (SDL_MUSTLOCK(rgba.get())) {
        SDL_LockSurface(rgba.get());
    }
    // Copied row by row because SDL may pad its rows: the source steps by its pitch, the target by
    // exactly width × 4.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    }
    if (SDL_MUSTLOCK(rgba.get())) {
        SDL_UnlockSurface(rgba.get());
    }
    return image;
}

/// Appends what SDL writes to a list of bytes.
size_t WriteToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size * count);
    return count;
}

Sint64 BytesSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
}

int CloseBytes(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

} // namespace

Image::Pixel Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {};
    }
    // In a picture 10 wide, the pixel at (3, 2) starts at byte (2 × 10 + 3) × 4 = 92.
    const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::optional<Image> Image::Decode(const std::filesystem::path& file, std::string& error) {
    return FromSurface(SurfacePtr(IMG_Load(file.c_str())), error);
}

std::optional<Image> Image::DecodeBytes(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "no picture in an empty file";
        return std::nullopt;
    }
    // The 1 makes the load close the stream, which leaves the caller's bytes alone.
    return FromSurface(SurfacePtr(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)),
                       error);
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        error = "the image is empty";
        return false;
    }
    // The surface borrows `pixels` without copying them, and freeing it leaves them in place.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = fmt::format("can't write {} ({})", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> Image::EncodePng(std::string& error) const {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        error = "the image is empty";
        return std::nullopt;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = WriteToBytes;
    stream->size = BytesSize;
    // Output is only ever appended: seeking reports failure and reading yields nothing.
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = CloseBytes;
    // The 1 hands over the stream, which is closed through CloseBytes, so it must not be freed
    // again here.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        error = fmt::format("can't encode the picture ({})", IMG_GetError());
        return std::nullopt;
    }
    return bytes;
}

} // namespace Engine
