#pragma once

#include <memory>
#include <string>

namespace fangrove {

/// An Ogg Vorbis sound, kept compressed and decoded as it plays.
class AudioClip {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    AudioClip(std::string name, std::string encoded);

    const std::string& Name() const { return name; }
    const std::string& Encoded() const { return encoded; }
    float Length() const { return length; }

private:
    std::string name;
    std::string encoded;
    float length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace fangrove
