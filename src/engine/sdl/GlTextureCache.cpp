#include "engine/sdl/GlTextureCache.h"

#include "engine/render/Texture.h"

namespace engine::sdl {

GlTextureCache::GlTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glGenerateMipmap(GL_TEXTURE_2D);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const Texture* texture, uint64_t frame) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
    Entry& entry = textures_[texture->id()];
    entry.lastUsedFrame = frame;
    if (entry.version == texture->version()) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    entry.version = texture->version();
    return entry.name;
}

void GlTextureCache::FreeUnused(uint64_t frame, uint64_t maxIdleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastUsedFrame > maxIdleFrames) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
