#pragma once
// Every media file the game opens, by the name the game asks for it: a backslash between
// folder and file, looked up without regard to case. The engine, the rooms, the cut scenes,
// the media generator and the tests all take the names from here; a new picture, track or
// clip gets its name here first.
#include <array>
#include <string>
#include <string_view>

namespace kol::media {

// A picture drawn through its mask: the mask is black where the picture shows.
struct Sprite {
    const char* picture;
    const char* mask;
};

// A sprite drawn facing right, and its mirror image facing left.
struct Facings {
    Sprite right;
    Sprite left;
};

constexpr const Sprite& facing(const Facings& sprite, bool left) { return left ? sprite.left : sprite.right; }

// ---- the places' backgrounds, 800 x 600 ----------------------------------------------------
inline constexpr const char* kKarttaPicture = "background\\kartta.bmp";
inline constexpr const char* kYoKarttaPicture = "background\\yökartta.bmp";
inline constexpr const char* kPapanTaloPicture = "background\\PapanTalo.bmp";
inline constexpr const char* kHammasLekuriPicture = "background\\hammas.bmp";
inline constexpr const char* kBSEntertancePicture = "background\\enterbs.bmp";
inline constexpr const char* kPihaPicture = "background\\piha.bmp";
inline constexpr const char* kBackStagePicture = "background\\nauhahuone.bmp";
inline constexpr const char* kAirportPicture = "background\\airport.bmp";
inline constexpr const char* kPortaatPicture = "background\\portaat.bmp";
inline constexpr const char* kOdotusSaliPicture = "background\\portit.bmp";
inline constexpr const char* kLuolaPicture = "background\\luola.bmp";
inline constexpr const char* kArkistoPicture = "background\\arkisto.bmp";

// Every room's background: the map has one by day and one by night.
inline constexpr std::array kPlacePictures = {
    kKarttaPicture,     kYoKarttaPicture, kPapanTaloPicture, kHammasLekuriPicture,
    kBSEntertancePicture, kPihaPicture,   kBackStagePicture, kAirportPicture,
    kPortaatPicture,    kOdotusSaliPicture, kLuolaPicture,   kArkistoPicture,
};

// ---- the game window's own pictures ----------------------------------------------------------
inline constexpr const char* kVerbBarPicture = "background\\palkki.bmp";  // 800 x 100
inline constexpr Sprite kPanel{"background\\inventory.bmp", "background\\minventory.bmp"};
inline constexpr Sprite kBalloon{"background\\talk.bmp", "background\\mtalk.bmp"};

// ---- the hero (anim\) --------------------------------------------------------------------------
// Standing (0) and the six steps of his walk.
inline constexpr std::array<Facings, 7> kHeroWalk{{
    {{"anim\\0.bmp", "anim\\m0.bmp"}, {"anim\\00.bmp", "anim\\m00.bmp"}},
    {{"anim\\1.bmp", "anim\\m1.bmp"}, {"anim\\11.bmp", "anim\\m11.bmp"}},
    {{"anim\\2.bmp", "anim\\m2.bmp"}, {"anim\\22.bmp", "anim\\m22.bmp"}},
    {{"anim\\3.bmp", "anim\\m3.bmp"}, {"anim\\33.bmp", "anim\\m33.bmp"}},
    {{"anim\\4.bmp", "anim\\m4.bmp"}, {"anim\\44.bmp", "anim\\m44.bmp"}},
    {{"anim\\5.bmp", "anim\\m5.bmp"}, {"anim\\55.bmp", "anim\\m55.bmp"}},
    {{"anim\\6.bmp", "anim\\m6.bmp"}, {"anim\\66.bmp", "anim\\m66.bmp"}},
}};
// Picking up: reaching for something at his height, stooping for something on the floor.
inline constexpr Facings kHeroReach{{"anim\\otto.bmp", "anim\\motto.bmp"}, {"anim\\otto0.bmp", "anim\\motto0.bmp"}};
inline constexpr Facings kHeroStoop{{"anim\\ottomaasta.bmp", "anim\\mottomaasta.bmp"},
                                    {"anim\\ottomaasta0.bmp", "anim\\mottomaasta0.bmp"}};
// The sunglasses over his standing frame.
inline constexpr Facings kSunglasses{{"anim\\cool.bmp", "anim\\mcool.bmp"}, {"anim\\cool0.bmp", "anim\\mcool0.bmp"}};

// ---- the rooms' figures (animation\) ----------------------------------------------------------
inline constexpr std::array<Sprite, 4> kVaari{{
    {"animation\\vaari0.bmp", "animation\\mvaari0.bmp"},
    {"animation\\vaari1.bmp", "animation\\mvaari1.bmp"},
    {"animation\\vaari2.bmp", "animation\\mvaari2.bmp"},
    {"animation\\vaari3.bmp", "animation\\mvaari3.bmp"},
}};
// The clock's pendulum: hanging straight, swung one way, swung the other.
inline constexpr std::array<Sprite, 3> kKello{{
    {"animation\\kello.bmp", "animation\\mkello.bmp"},
    {"animation\\kello2.bmp", "animation\\mkello2.bmp"},
    {"animation\\kello3.bmp", "animation\\mkello3.bmp"},
}};
inline constexpr std::array<Sprite, 3> kKamera{{
    {"animation\\kamera1.bmp", "animation\\mkamera1.bmp"},
    {"animation\\kamera2.bmp", "animation\\mkamera2.bmp"},
    {"animation\\kamera3.bmp", "animation\\mkamera3.bmp"},
}};
// The nerd awake, and asleep.
inline constexpr std::array<Sprite, 4> kNerd{{
    {"animation\\nerd1.bmp", "animation\\mnerd1.bmp"},
    {"animation\\nerd2.bmp", "animation\\mnerd2.bmp"},
    {"animation\\nerd3.bmp", "animation\\mnerd3.bmp"},
    {"animation\\nerd4.bmp", "animation\\mnerd4.bmp"},
}};
inline constexpr std::array<Sprite, 4> kSnerd{{
    {"animation\\snerd1.bmp", "animation\\msnerd1.bmp"},
    {"animation\\snerd2.bmp", "animation\\msnerd2.bmp"},
    {"animation\\snerd3.bmp", "animation\\msnerd3.bmp"},
    {"animation\\snerd4.bmp", "animation\\msnerd4.bmp"},
}};
// The two men on the stairs talk with their heads only: one mask serves every frame.
inline constexpr const char* kMenMask = "animation\\mtalk.bmp";
inline constexpr std::array<Sprite, 4> kMenTalking{{
    {"animation\\talk1.bmp", kMenMask},
    {"animation\\talk2.bmp", kMenMask},
    {"animation\\talk3.bmp", kMenMask},
    {"animation\\talk4.bmp", kMenMask},
}};

// ---- the items' icons in the panel (objects\; the hero's own in anim\) ------------------------
inline constexpr Sprite kVempuIcon{"anim\\vempu.bmp", "anim\\mvempu.bmp"};
inline constexpr Sprite kKolikkoIcon{"objects\\kolikko.bmp", "objects\\mkolikko.bmp"};
inline constexpr Sprite kPurkkaIcon{"objects\\purkka1.bmp", "objects\\mpurkka1.bmp"};
inline constexpr Sprite kMuottiIcon{"objects\\purkka2.bmp", "objects\\mpurkka2.bmp"};
inline constexpr Sprite kHampaatIcon{"objects\\hampaat.bmp", "objects\\mhampaat.bmp"};
inline constexpr Sprite kVaaraPassiIcon{"objects\\passi.bmp", "objects\\mpassi.bmp"};
inline constexpr Sprite kOikeaPassiIcon{"objects\\vempupassi.bmp", "objects\\mvempupassi.bmp"};
inline constexpr Sprite kValokuvaIcon{"objects\\valokuva.bmp", "objects\\mvalokuva.bmp"};
inline constexpr Sprite kCdIcon{"objects\\cd.bmp", "objects\\mcd.bmp"};
// The stone's icon is also the stone lying on the cave's floor.
inline constexpr Sprite kKiviIcon{"objects\\kivi.bmp", "objects\\mkivi.bmp"};
inline constexpr Sprite kKahviIcon{"objects\\kahvi.bmp", "objects\\mkahvi.bmp"};

// ---- music (musics\) ---------------------------------------------------------------------------
// A new game starts with the first track; the others follow at random.
inline constexpr std::array kTracks = {"musics\\musa1.wav", "musics\\musa2.wav", "musics\\musa3.wav"};
inline constexpr const char* kEndingTrack = "musics\\loppu.wav";

// ---- the cut scenes (valikuvat\) ---------------------------------------------------------------
inline constexpr const char* kStudioLogoClip = "valikuvat\\rofo.avi";
inline constexpr const char* kForewordPicture = "valikuvat\\alku.bmp";  // 794 x 572
inline constexpr const char* kIntroClip = "valikuvat\\alkudemo.avi";
inline constexpr const char* kLibraryClip = "valikuvat\\kirjasto.avi";
inline constexpr const char* kPhotoBoothClip = "valikuvat\\photo.avi";
inline constexpr const char* kGateClip = "valikuvat\\lentokentta.avi";
inline constexpr const char* kEndingClip = "valikuvat\\loppudemo.avi";
inline constexpr const char* kCreditsPicture = "background\\credits.bmp";  // 794 x 572
inline constexpr std::array kClips = {kStudioLogoClip, kIntroClip, kLibraryClip,
                                      kPhotoBoothClip, kGateClip, kEndingClip};

// ---- the help, opened from the program's folder ------------------------------------------------
inline constexpr const char* kHelpFile = "vempu.HLP";

// The relative path a media name is written to in the game folder: slashes for backslashes
// ("anim\0.bmp" → "anim/0.bmp"); the case stays as given.
inline std::string withSlashes(std::string_view name) {
    std::string path(name);
    for (char& c : path) c = c == '\\' ? '/' : c;
    return path;
}

}  // namespace kol::media
