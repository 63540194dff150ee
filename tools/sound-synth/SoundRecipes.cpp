/*
 * Maps sound ids to the functions that synthesise them. The lookup only hands back a function
 * pointer; no sound is made until the caller invokes it.
 */
#include "SoundRecipes.h"

#include "EffectSounds.h"
#include "KeySounds.h"

#include <array>
#include <utility>

namespace SoundRecipes {

Recipe recipe(QStringView soundID)
{
    // The count has to match the rows: one row too many does not compile, while a count that is
    // too high adds rows with a null id and a null recipe.
    static constexpr std::array<std::pair<const char16_t *, Recipe>, 23> recipes{{
        {u"system_key", KeySounds::systemKey},
        {u"system_balloon", EffectSounds::balloon},
        {u"system_car_horn", EffectSounds::carHorn},
        {u"system_coin_collecting", EffectSounds::coinCollecting},
        {u"system_dog_barking", EffectSounds::dogBarking},
        {u"system_donkey", EffectSounds::donkey},
        {u"system_glass", EffectSounds::glass},
        {u"system_phone_dial", EffectSounds::phoneDial},
        {u"system_party_horn", EffectSounds::partyHorn},
        {u"system_punch", EffectSounds::punch},
        {u"system_rubber_toy", EffectSounds::rubberToy},
        {u"system_sneeze", EffectSounds::sneeze},
        {u"system_rubber_chicken", EffectSounds::rubberChicken},
        {u"mechanical_default", KeySounds::mechanicalDefault},
        {u"typewriter_default", KeySounds::typewriterDefault},
        {u"mechanical_space", KeySounds::mechanicalSpace},
        {u"mechanical_delete", KeySounds::mechanicalDelete},
        {u"typewriter_space", KeySounds::typewriterSpace},
        {u"typewriter_return", KeySounds::typewriterReturn},
        {u"typewriter_delete", KeySounds::typewriterDelete},
        {u"soft_touch_space", KeySounds::softTouchSpace},
        {u"soft_touch_return", KeySounds::softTouchReturn},
        {u"soft_touch_delete", KeySounds::softTouchDelete},
    }};
    // A linear scan that compares whole ids with case, so "System_Key" does not find "system_key".
    // Ids are unique, so the order of the rows does not affect the result.
    for (const auto &[id, make] : recipes) {
        if (soundID == QStringView(id))
            return make;
    }
    return nullptr;
}

} // namespace SoundRecipes
