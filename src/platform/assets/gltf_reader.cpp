/*
 * Turns the bytes of a .glb file into a Model, mirrored in z, with vertex colours in sRGB and
 * pictures still encoded. The constructor parses the file, and Read then builds materials, meshes,
 * nodes, skins and clips in that order, because later steps look up what earlier ones made. Nodes
 * are renumbered as the scene is walked, and nodeIndex leads skins and clips from the file's
 * numbers to the model's. What cannot be read ends in an exception.
 */
#include "platform/assets/gltf_reader.h"

#include "platform/assets/gltf_accessor.h"
#include "platform/core/text.h"
#include "platform/draw/renderer.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <stdexcept>

namespace fangrove {

namespace {

using Property = AnimationClip::Property;

struct ShaderName {
    std::string_view prefix;
    Shader shader;
};

// A material called "foliage_oak" gets Shader::Foliage. The first matching prefix wins, so a
// longer prefix that starts with another, such as "glowing", would have to stand before it.
constexpr std::array shaderNames{
    ShaderName{"baked", Shader::Baked},     ShaderName{"ground", Shader::Ground},
    ShaderName{"foliage", Shader::Foliage}, ShaderName{"cutout", Shader::Cutout},
    ShaderName{"sky", Shader::Sky},         ShaderName{"blend", Shader::Blend},
    ShaderName{"glow", Shader::Glow},       ShaderName{"lit", Shader::Lit},
};

/// A clip of a single pose still needs a length to divide by.
constexpr float shortestClip = 1.0F / 30;

// Mirroring z turns glTF's right-handed space into ours.
const Vec4 mirrorVector(1, 1, -1, 1);
// In the order x, y, z, w. Mirroring z reverses turns about x and y and keeps those about z: (0.6,
// 0, 0, 0.8) becomes (-0.6, 0, 0, 0.8).
const Vec4 mirrorRotation(-1, -1, 1, 1);

// Numbers the file leaves out keep the fallback's value, so an empty list gives the whole
// fallback.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i)
        fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

/// The file's colours are linear, and the game draws in sRGB throughout.
unsigned char ToSrgb(float linear) {
    constexpr int steps = 4095;
    // Filled once, on the first call, even when several threads are reading models. Linear 0.2
    // looks up step 819, which holds 124.
    static const auto table = [] {
        std::array<unsigned char, steps + 1> bytes{};
        for (int step = 0; step <= steps; ++step) {
            const float c = static_cast<float>(step) / steps;
            const float encoded =
                c <= 0.0031308F ? c * 12.92F : 1.055F * std::pow(c, 1 / 2.4F) - 0.055F;
            bytes[step] = RoundToInt(encoded * 255);
        }
        return bytes;
    }();
    return table[RoundToInt(Clamp01(linear) * steps)];
}

// Alpha is no colour and skips the curve: 0.2 becomes 51, not 124.
Color32 ToSrgb(Vec4 linear) {
    return {ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b),
            static_cast<unsigned char>(RoundToInt(Clamp01(linear.a) * 255))};
}

/// Pictures stay encoded until they are drawn.
bool KeepImageEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/,
                      std::string* /*warning*/, int /*width*/, int /*height*/,
                      const unsigned char* /*bytes*/, int /*size*/, void* /*context*/) {
    // Nothing is stored here, as ReadTexture takes the encoded bytes from the image's buffer view.
    image->as_is = true;
    return true;
}

// Keeps the parsed file beside what has been made from it. The materials and meshes are in the
// file's order, so the file's indices find them directly.
class Reader {
public:
    Reader(std::string name, std::string_view bytes) {
        model.name = std::move(name);
        tinygltf::TinyGLTF loader;
        // Has to be set before the load, which calls it for the images it meets.
        loader.SetImageLoader(KeepImageEncoded, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&file, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size())))
            throw std::runtime_error(std::string(Trim(error)));
    }

    // Can be called only on a Reader that is being given up, since it moves the model out.
    Model Read() && {
        for (const tinygltf::Material& material : file.materials)
            materials.push_back(ReadMaterial(material));
        for (const tinygltf::Mesh& mesh : file.meshes)
            meshes.push_back(ReadMesh(mesh));
        // A file that names no default scene has -1 here and gets its first one. Nodes outside the
        // scene never enter nodeIndex.
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes)
            ReadNode(root, Model::none);
        // Skins wait until the whole tree is walked, because a joint may come after the node that
        // it bends.
        for (const auto& [inFile, inModel] : nodeIndex)
            if (const int skin = file.nodes[inFile].skin; skin >= 0)
                ReadSkin(file.skins.at(skin), model.nodes[inModel]);
        for (const tinygltf::Animation& animation : file.animations)
            model.clips.push_back(ReadClip(animation));
        return std::move(model);
    }

private:
    TexturePtr ReadTexture(int index, Shader shader) {
        if (index < 0)
            return nullptr;
        const tinygltf::Texture& texture = file.textures.at(index);
        // Without a sampler a texture repeats, as in glTF, and so counts as tiled.
        const bool clamps = texture.sampler >= 0 && file.samplers.at(texture.sampler).wrapS ==
                                                        TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        const Texture::Use use = shader == Shader::Sky ? Texture::Use::Sky
                                 : clamps              ? Texture::Use::Surface
                                                       : Texture::Use::TiledSurface;
        // The use is part of the key, so a picture that is tiled in one material and clamped in
        // another becomes two textures.
        TexturePtr& shared = textures[{texture.source, use}];
        if (!shared) {
            // An image without a buffer view has the index -1, and at() then throws.
            const auto& view = file.bufferViews.at(file.images.at(texture.source).bufferView);
            const auto& buffer = file.buffers.at(view.buffer).data;
            const std::string_view bytes(reinterpret_cast<const char*>(buffer.data()),
                                         buffer.size());
            // The bytes are copied, because the texture outlives the parsed file.
            shared = std::make_shared<Texture>(
                model.name, std::string(bytes.substr(view.byteOffset, view.byteLength)), use);
        }
        return shared;
    }

    MaterialPtr ReadMaterial(const tinygltf::Material& source) {
        const auto* named = std::ranges::find_if(shaderNames, [&](const ShaderName& shader) {
            return source.name.starts_with(shader.prefix);
        });
        if (named == shaderNames.end())
            throw std::runtime_error("the material \"" + source.name + "\" names no shader");
        const auto& surface = source.pbrMetallicRoughness;
        auto material = Material::Create(
            named->shader, ReadTexture(surface.baseColorTexture.index, named->shader));
        // For ground, the file's emissive slot carries the detail picture. Other materials ignore
        // that slot.
        if (named->shader == Shader::Ground)
            material->detail = ReadTexture(source.emissiveTexture.index, named->shader);
        // Roughness 0.75 gives a gloss of 0.25, and glTF's default of 1 gives none.
        material->SetFloat("_Gloss", 1 - static_cast<float>(surface.roughnessFactor));
        material->showsBackFaces = source.doubleSided;
        return material;
    }

    MeshPtr ReadMesh(const tinygltf::Mesh& source) {
        MeshData mesh;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // Taken before the vertices are added. The primitives share one vertex list, so after
            // a first primitive with 100 vertices, index 0 of the second becomes 100.
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            AppendVertices(primitive, mesh);
            auto& indices = mesh.subMeshes.emplace_back();
            for (const float index : GltfAccessor(file, primitive.indices).numbers)
                indices.push_back(first + RoundToInt(index));
        }
        return Mesh::Create(std::move(mesh));
    }

    /// Does nothing when the primitive lacks the attribute.
    template <class List, class Convert>
    void AppendAttribute(const tinygltf::Primitive& primitive, const char* name, List& list,
                         const Convert& convert) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return;
        const GltfAccessor values(file, found->second);
        list.reserve(list.size() + values.Count());
        for (std::size_t i = 0; i < values.Count(); ++i)
            list.push_back(convert(values[i]));
    }

    void AppendVertices(const tinygltf::Primitive& primitive, MeshData& mesh) {
        const auto mirror = [](Vec4 value) { return value * mirrorVector; };
        // The base colour goes into the vertices, which leaves the material's free for fading.
        const auto& base = file.materials.at(primitive.material).pbrMetallicRoughness;
        const Vec4 baseColor = ToVector(base.baseColorFactor, Vec4(1));
        const std::size_t first = mesh.positions.size();

        AppendAttribute(primitive, "POSITION", mesh.positions, mirror);
        // glTF measures v from the top of the picture, so 0.25 becomes 0.75.
        AppendAttribute(primitive, "TEXCOORD_0", mesh.uvs,
                        [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); });
        // The two colours are multiplied while both are linear, and only then encoded. A colour
        // without alpha has 1 from the accessor and so takes the base colour's.
        AppendAttribute(primitive, "COLOR_0", mesh.colors,
                        [&](Vec4 color) { return ToSrgb(color * baseColor); });
        // Fills in for earlier primitives without normals, so that this one's begin at its own
        // first vertex.
        if (primitive.attributes.contains("NORMAL"))
            mesh.normals.resize(first, upAxis);
        AppendAttribute(primitive, "NORMAL", mesh.normals, mirror);
        AppendAttribute(primitive, "WEIGHTS_0", mesh.weights, std::identity());
        AppendAttribute(primitive, "JOINTS_0", mesh.joints, [](Vec4 joints) {
            // Clamped while still a float, because converting one too large for a byte is
            // undefined.
            const glm::vec<4, std::uint8_t> bone(glm::clamp(joints, 0.0F, Skin::maxBones - 1.0F));
            return std::array{bone.x, bone.y, bone.z, bone.w};
        });

        // One primitive may lack what another of the same mesh has.
        const std::size_t count = mesh.positions.size();
        mesh.uvs.resize(count);
        // The base colour alone is what white vertices would have given.
        mesh.colors.resize(count, ToSrgb(baseColor));
        // If no primitive had normals the list stays empty, rather than being filled with made-up
        // ones.
        if (!mesh.normals.empty())
            mesh.normals.resize(count, upAxis);
    }

    // Walks the tree depth first, so a parent's index is always lower than its children's.
    void ReadNode(int index, int parent) {
        const tinygltf::Node& source = file.nodes.at(index);
        const int own = static_cast<int>(model.nodes.size());
        // This also ends the walk when nodes form a loop, as the first one would be reached again.
        if (!nodeIndex.emplace(index, own).second)
            throw std::runtime_error("a node has two parents");
        const Vec4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * mirrorRotation;
        // The vector holds w last, but glm's constructor takes it first. Scale needs no mirroring,
        // because mirroring before and after it cancels out.
        Model::Node node{source.name, parent,
                         Transform{ToVector(source.translation, Vec4(0)) * mirrorVector,
                                   Quat(rotation.w, rotation.x, rotation.y, rotation.z),
                                   ToVector(source.scale, Vec4(1))}};
        if (source.mesh >= 0) {
            node.mesh = meshes.at(source.mesh);
            // One material for each primitive, in the same order as the submeshes from ReadMesh.
            for (const tinygltf::Primitive& primitive : file.meshes[source.mesh].primitives)
                node.materials.push_back(materials.at(primitive.material));
        }
        // Pushed before the children are read, since own was taken from the size of the list and
        // must be this node's place.
        model.nodes.push_back(std::move(node));
        for (const int child : source.children)
            ReadNode(child, own);
    }

    void ReadSkin(const tinygltf::Skin& skin, Model::Node& node) const {
        const GltfAccessor matrices(file, skin.inverseBindMatrices);
        // Sixteen numbers make one 4 by 4 matrix. A skin may have more matrices than joints, and
        // the rest are ignored.
        if (skin.joints.size() > Skin::maxBones || matrices.width != 16 ||
            matrices.Count() < skin.joints.size())
            throw std::runtime_error("a skin has too many bones, or too few matrices");
        // The mirror is its own inverse, so using it on both sides carries a matrix from glTF's
        // space into ours: an offset of 2 along z becomes -2. Both glTF and glm store columns
        // first, so nothing is transposed.
        const Mat4 mirror = Transform{.scale = mirrorVector}.Matrix();
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            // The skin's order is kept, because the joint numbers in the vertices count along this
            // list.
            node.bones.push_back(nodeIndex.at(skin.joints[i]));
            node.inverseBindMatrices.push_back(mirror * glm::make_mat4(&matrices.numbers[i * 16]) *
                                               mirror);
        }
    }

    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& source) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = source.name;
        // With no channels these stay infinite, their difference is minus infinity, and the length
        // becomes shortestClip.
        float start = infinity;
        float end = -infinity;
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const auto& read = clip->channels.emplace_back(ReadChannel(source, channel));
            start = std::min(start, read.times.front());
            end = std::max(end, read.times.back());
        }
        // Keys from 2 to 3.5 seconds give a length of 1.5, and are moved below to run from 0 to
        // 1.5. One start serves the whole clip, so its channels stay in step.
        clip->length = std::max(end - start, shortestClip);
        for (auto& channel : clip->channels) {
            for (float& time : channel.times)
                time -= start;
            // Exporters key every bone in every frame, though most of them hold still.
            if (std::ranges::adjacent_find(channel.values, std::not_equal_to()) ==
                channel.values.end()) {
                // A single key is enough, since Sample gives its value at every time.
                channel.times.resize(1);
                channel.values.resize(1);
            }
        }
        return clip;
    }

    AnimationClip::Channel ReadChannel(const tinygltf::Animation& animation,
                                       const tinygltf::AnimationChannel& source) const {
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
        // Throws when the target is not in the scene that was read. Scale is the starting choice,
        // as it needs no mirroring.
        AnimationClip::Channel channel{nodeIndex.at(source.target_node), Property::Scale,
                                       GltfAccessor(file, sampler.input).numbers};
        Vec4 mirror(1);
        if (source.target_path == "translation") {
            channel.property = Property::Position;
            mirror = mirrorVector;
        } else if (source.target_path == "rotation") {
            channel.property = Property::Rotation;
            mirror = mirrorRotation;
        }
        const GltfAccessor values(file, sampler.output);
        // Cubic keys store three values for each time and so fail the count. Sample searches the
        // times by halves, which needs them sorted.
        if (values.Count() != channel.times.size() || !std::ranges::is_sorted(channel.times))
            throw std::runtime_error("the clip " + animation.name +
                                     " has keys that are not linear");
        for (std::size_t i = 0; i < values.Count(); ++i)
            channel.values.push_back(values[i] * mirror);
        return channel;
    }

    tinygltf::Model file;
    Model model;
    std::map<std::pair<int, Texture::Use>, TexturePtr> textures;
    std::vector<MaterialPtr> materials;
    std::vector<MeshPtr> meshes;
    /// From a node's index in the file to its index in the model.
    std::map<int, int> nodeIndex;
};

} // namespace

// The bytes need only last for this call, because the model keeps copies of what it uses.
Model ReadGlb(std::string name, std::string_view bytes) {
    return Reader(std::move(name), bytes).Read();
}

} // namespace fangrove
