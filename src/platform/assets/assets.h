#pragma once

#include "platform/assets/model.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/service.h"
#include "platform/draw/texture.h"

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string_view>

namespace fangrove {

/// Its message names the file.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads the files under assets/, by their path below it, and shares what is already loaded. A name
/// that climbs out of the folder names nothing. The Load functions throw AssetError.
class Assets : Service<Assets> {
public:
    /// What has been loaded since the last TakeNew, for the graphics device to get ready.
    struct New {
        std::vector<TexturePtr> textures;
        std::vector<ModelPtr> models;
        /// Those given to Prefetch.
        std::vector<TexturePtr> comingSoon;
        /// Those read ahead that have just arrived, to be got ready a little at a time.
        std::vector<ModelPtr> ahead;
    };

    /// When a picture is decoded and given to the graphics device.
    enum class Decode {
        /// As its scene opens, so that it never holds up a frame.
        Ahead,
        /// For one that is large and seldom shown; see Prefetch. Its file is read again then.
        WhenDrawn,
    };

    explicit Assets(std::filesystem::path root) : root(std::move(root)) {}

    /// The folder beside the running program, or the one installed with it. Throws AssetError.
    static std::filesystem::path Locate();

    /// The whole of a file, by its full path, or AssetError. It touches no service, so any thread
    /// may call it.
    static std::string ReadFile(const std::filesystem::path& full);

    static const std::filesystem::path& Root() { return Current().root; }
    /// The failure of a file below the folder whose bytes are not what they should be.
    static AssetError Damaged(std::string_view path, std::string_view reason);
    static bool Exists(std::string_view path);
    static std::string LoadText(std::string_view path);

    /// The file type may be left off these three.
    static TexturePtr LoadTexture(std::string_view path, Decode decode = Decode::Ahead);
    static AudioClipPtr LoadAudioClip(std::string_view path);
    static ModelPtr LoadModel(std::string_view path);
    /// Null when there is no such picture.
    static TexturePtr FindTexture(std::string_view path, Decode decode = Decode::Ahead);
    /// Loads pictures and decodes them now, side by side, so that a damaged one is found before it
    /// is needed rather than drawn as nothing. Throws AssetError naming the first that fails.
    static std::vector<TexturePtr> LoadWholeTextures(std::span<const std::string> paths);

    /// Decodes in the background a picture that will soon be drawn. It may be null.
    static void Prefetch(const TexturePtr& texture);
    /// Reads a model on another thread for the next scene, whose LoadModel then finds it read. A
    /// failure is left for that LoadModel to report.
    static void LoadModelAhead(std::string_view path);

    /// Forgets whatever nothing else holds, apart from what was read ahead.
    static void UnloadUnused();
    /// The same, once the objects destroyed in this frame are gone.
    static void UnloadUnusedAtEndOfFrame() { Current().unloadAtEndOfFrame = true; }
    void EndFrame();
    /// After a scene is built: forgets what was read ahead and not used by it.
    void EndSceneLoad();

    New TakeNew();

private:
    friend Service;

    using Reading = std::map<std::string, std::future<ModelPtr>, std::less<>>;

    /// Takes a model that was read ahead into the cache.
    void Arrive(Reading::iterator read);

    template <class T>
    using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    std::filesystem::path root;
    Cache<Texture> textures;
    Cache<AudioClip> audioClips;
    Cache<Model> models;
    /// Read ahead: models still being read, and those read that no scene has yet asked for.
    Reading reading;
    std::set<std::string, std::less<>> unclaimed;
    bool unloadAtEndOfFrame = false;
    New fresh;
};

} // namespace fangrove
