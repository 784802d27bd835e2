// The animal of a Shamsi year in the twelve-animal cycle.
#pragma once

#include <string>

namespace tarvex {

class CAnimal {
  public:
    // Years -5 to 4001 carry an animal; any other year gets the empty text.
    static constexpr int kFirstYear = -5;
    static constexpr int kLastYear = 4001;

    std::string GetAnimalName(int year) const;
    // The animal's place in the cycle (0 the rat, as names::kAnimals), or -1 for a year without
    // one.
    static int AnimalIndex(int year);
    // The number of the looping clip of that animal, or 0 for a year without one.
    int GetAnimalClip(int year) const;
};

}  // namespace tarvex
