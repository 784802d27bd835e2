// Year y has the animal of index (y + 5) mod 12: year 1 the horse, 1403 the whale.
#include "calendar/animal.h"

#include "calendar/names.h"

namespace tarvex {

namespace {
const names::Animal* animalOf(int year) {
    const int index = CAnimal::AnimalIndex(year);
    return index < 0 ? nullptr : &names::kAnimals[static_cast<std::size_t>(index)];
}
}  // namespace

int CAnimal::AnimalIndex(int year) {
    if (year < kFirstYear || year > kLastYear)
        return -1;
    return (year + 5) % 12;
}

std::string CAnimal::GetAnimalName(int year) const {
    const names::Animal* animal = animalOf(year);
    return animal ? std::string(animal->name) : std::string();
}

int CAnimal::GetAnimalClip(int year) const {
    const names::Animal* animal = animalOf(year);
    return animal ? animal->clip : 0;
}

}  // namespace tarvex
