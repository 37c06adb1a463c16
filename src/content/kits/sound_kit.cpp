/*
 * Puts the music and the click player on two new objects; AddLavaMusic later finds the first by
 * its name, "Music", so keep that name.
 */
#include "content/kits/sound_kit.h"

#include "content/art/sounds.h"
#include "shell/sound.h"

namespace tumble::kits {

SceneSound AddMusicAndClicks(Scene& scene) {
  auto& music = scene.Add("Music").Add<AudioSource>();
  music.clip = art::sounds::Music();
  music.loops = music.playsWhenEnabled = true;

  auto& player = scene.Add("Clicks").Add<shell::UIButtonSoundPlayer>();
  player.clickSound = art::sounds::Click();
  player.audioSource = player.object().Add<AudioSource>();
  return {music, *player.audioSource};
}

}  // namespace tumble::kits
