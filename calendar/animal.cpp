// Year y has the animal of index (y + 5) mod 12: year 1 the horse, 1403 the whale.
#include "calendar/animal.h"

#include "calendar/names.h"

namespace tarvex {

namespace {
const names::Animal* animalOf(int year) {
    if (year < CAnimal::kFirstYear || year > CAnimal::kLastYear)
        return nullptr;
    return &names::kAnimals[static_cast<std::size_t>((year + 5) % 12)];
}
}  // namespace

std::string CAnimal::GetAnimalName(int year) const {
    const names::Animal* animal = animalOf(year);
    return animal ? std::string(animal->name) : std::string();
}

int CAnimal::GetAnimalClip(int year) const {
    const names::Animal* animal = animalOf(year);
    return animal ? animal->clip : 0;
}

}  // namespace tarvex
