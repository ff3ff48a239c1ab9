/*
 * Finds the asset folder, reads files below it and shares textures, sounds and models through
 * caches keyed by completed path. A load completes the name, looks in the cache and only then
 * reads the file. New models, and textures to be decoded ahead, also gather in a batch that
 * TakeNew hands over. Models can be read on other threads: their futures wait in a map until
 * TakeNew or LoadModel moves them into the cache, where they count as unclaimed until LoadModel
 * asks for them.
 */
#include "platform/assets/assets.h"

#include "platform/assets/gltf_reader.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <utility>

namespace fangrove {

namespace {

namespace fs = std::filesystem;

using FileTypes = std::initializer_list<std::string_view>;

const FileTypes pictureTypes{".png", ".jpg"};
const FileTypes modelTypes{".glb"};

// A wait of zero seconds only asks, so a model still being read holds nobody up.
bool IsReady(const std::future<ModelPtr>& reading) {
    return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The path with the first of the file types that exists, unless it has one of them already.
std::optional<std::string> Complete(std::string_view path, FileTypes types) {
    // The order decides between files: "tree" gives tree.png even when there is a tree.jpg too.
    for (const std::string_view type : types) {
        std::string candidate(path);
        if (!path.ends_with(type))
            candidate += type;
        if (Assets::Exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

/// Shares the cached asset, or makes it from its path and its file's bytes.
template <class Cache, class Make>
auto LoadCached(Cache& cache, std::string_view name, FileTypes types, const Make& make) {
    // When no candidate exists the name is used as it stands, and LoadText throws if that names no
    // file either.
    const std::string path = Complete(name, types).value_or(std::string(name));
    if (const auto found = cache.find(path); found != cache.end())
        return found->second;
    // Outside the try, so that a missing file is not reported as a damaged one.
    std::string bytes = Assets::LoadText(path);
    try {
        // The right side of an assignment is evaluated first, so a make that throws leaves no
        // empty entry in the cache.
        return cache[path] = make(path, std::move(bytes));
    } catch (const std::exception& failure) {
        throw Assets::Damaged(path, failure.what());
    }
}

} // namespace

std::string Assets::ReadFile(const fs::path& full) {
    const auto cannotRead = [&full] {
        return AssetError(fmt::format("The file {} cannot be read", full.string()));
    };
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(full, failure);
    if (failure)
        throw cannotRead();
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken gives a short read, which fails the stream
    // and throws as well.
    if (!std::ifstream(full, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw cannotRead();
    return bytes;
}

AssetError Assets::Damaged(std::string_view path, std::string_view reason) {
    return AssetError(fmt::format("The file {} is damaged: {}", (Root() / path).string(), reason));
}

fs::path Assets::Locate() {
    // SDL's string is ours to free with SDL_free. It may be null, and then the working folder
    // stands in.
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const fs::path programFolder = base ? base.get() : ".";
    for (const char* candidate : {"assets", "../share/fangrove/assets"})
        if (std::error_code ignored; fs::is_directory(programFolder / candidate, ignored))
            return programFolder / candidate;
    throw AssetError("The game's assets are missing: there is no folder " +
                     (programFolder / "assets").string());
}

bool Assets::Exists(std::string_view path) {
    const fs::path relative(path);
    // Joining an absolute path to the root would replace the root. A ".." is refused wherever it
    // stands, even in "a/../b", which would stay inside.
    const bool climbsOut = relative.is_absolute() || path.find('\0') != std::string_view::npos ||
                           std::ranges::find(relative, "..") != relative.end();
    std::error_code ignored;
    return !climbsOut && fs::is_regular_file(Root() / relative, ignored);
}

std::string Assets::LoadText(std::string_view path) {
    if (!Exists(path))
        throw AssetError(fmt::format("The file {} is missing from {}", path, Root().string()));
    return ReadFile(Root() / path);
}

TexturePtr Assets::LoadTexture(std::string_view path, Decode decode) {
    // The decode mode counts only for the load that makes the texture; later ones share it as it
    // is.
    return LoadCached(
        Current().textures, path, pictureTypes,
        [decode](const std::string& name, std::string bytes) {
            // It stays out of fresh, so TakeNew does not hand it over until Prefetch lists it as
            // coming soon.
            if (decode == Decode::WhenDrawn)
                return std::make_shared<Texture>(name, bytes, Root() / name, Texture::Use::Picture);
            auto texture = std::make_shared<Texture>(name, std::move(bytes), Texture::Use::Picture);
            Current().fresh.textures.emplace_back(texture);
            return texture;
        });
}

AudioClipPtr Assets::LoadAudioClip(std::string_view path) {
    return LoadCached(Current().audioClips, path, {".ogg"},
                      [](const std::string& name, std::string bytes) {
                          return std::make_shared<AudioClip>(name, std::move(bytes));
                      });
}

ModelPtr Assets::LoadModel(std::string_view path) {
    Assets& assets = Current();
    // Completed before the lookups, because reading and unclaimed are keyed by the full name with
    // its file type.
    const std::string complete = Complete(path, modelTypes).value_or(std::string(path));
    if (const auto read = assets.reading.find(complete); read != assets.reading.end()) {
        // Waits for the other thread if it is still reading. The entry is erased only afterwards,
        // since Arrive works through it.
        assets.Arrive(read);
        assets.reading.erase(read);
    }
    // A model read ahead is new to the graphics device's first frame like any other, although it
    // may have got most of it ready already.
    if (assets.unclaimed.erase(complete) > 0)
        assets.fresh.models.push_back(assets.models.at(complete));
    return LoadCached(assets.models, complete, modelTypes,
                      [](const std::string& name, const std::string& bytes) {
                          auto model = std::make_shared<Model>(ReadGlb(name, bytes));
                          Current().fresh.models.emplace_back(model);
                          return model;
                      });
}

TexturePtr Assets::FindTexture(std::string_view path, Decode decode) {
    return Complete(path, pictureTypes) ? LoadTexture(path, decode) : nullptr;
}

std::vector<TexturePtr> Assets::LoadWholeTextures(std::span<const std::string> paths) {
    std::vector<TexturePtr> textures;
    // Every decoding is begun before the first result is asked for, so that they can overlap.
    for (const std::string& path : paths) {
        textures.push_back(LoadTexture(path));
        textures.back()->BeginDecoding();
    }
    for (const TexturePtr& texture : textures)
        if (!texture->IsWhole())
            throw AssetError(fmt::format("The file {} is damaged: it is not a whole picture",
                                         (Root() / texture->Name()).string()));
    return textures;
}

void Assets::Prefetch(const TexturePtr& texture) {
    if (texture && !texture->OnDevice())
        Current().fresh.comingSoon.push_back(texture);
}

void Assets::LoadModelAhead(std::string_view path) {
    Assets& assets = Current();
    const auto complete = Complete(path, modelTypes);
    if (!complete || assets.models.contains(*complete) || assets.reading.contains(*complete))
        return;
    // A failure gives no model, and LoadModel then reads it again and reports what is wrong.
    assets.reading.emplace(
        *complete, std::async(std::launch::async, [name = *complete, full = Root() / *complete] {
            // Runs on another thread, so it works on copies of the name and full path, made before
            // it started.
            try {
                return std::make_shared<const Model>(ReadGlb(name, ReadFile(full)));
            } catch (const std::exception&) {
                // An exception kept in the future would come out of get(), and so out of TakeNew,
                // far from whoever wants the model.
                return ModelPtr();
            }
        }));
}

void Assets::Arrive(Reading::iterator read) {
    // get() can be called only once for a future, so both callers erase the entry straight
    // afterwards.
    if (ModelPtr model = read->second.get()) {
        fresh.ahead.push_back(model);
        models.emplace(read->first, std::move(model));
        unclaimed.insert(read->first);
    }
}

void Assets::UnloadUnused() {
    Assets& assets = Current();
    // A count of 1 is the cache's own pointer. Assets still waiting in fresh are held there too,
    // and so stay.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // LoadModel expects an unclaimed name to be in the cache still, so these stay even if nothing
    // else holds them.
    std::erase_if(assets.models, [&](const auto& entry) {
        return isUnused(entry) && !assets.unclaimed.contains(entry.first);
    });
    std::erase_if(assets.textures, isUnused);
    std::erase_if(assets.audioClips, isUnused);
}

void Assets::EndFrame() {
    if (std::exchange(unloadAtEndOfFrame, false))
        UnloadUnused();
}

void Assets::EndSceneLoad() {
    // Destroying a future from std::async waits for its thread, so this blocks until unfinished
    // reads are done. Models that have arrived stay cached, but the next UnloadUnused may now drop
    // them.
    reading.clear();
    unclaimed.clear();
}

Assets::New Assets::TakeNew() {
    for (auto read = reading.begin(); read != reading.end();) {
        if (IsReady(read->second)) {
            Arrive(read);
            read = reading.erase(read);
        } else {
            ++read;
        }
    }
    // Comes last, so that the models that arrived above are part of this batch.
    return std::exchange(fresh, {});
}

} // namespace fangrove
