// platform/audio_internal.h: what the sound-effect mixer and the music channels share.
// Never included by game code.
#pragma once

namespace plat::audio {

// Adds `frames` stereo frames of both music channels to `mix` (interleaved left, right, in the
// 16-bit sample scale). Called by the mixer with the audio lock held.
void MixMusic(float* mix, int frames);

}  // namespace plat::audio
