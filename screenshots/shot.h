// The screenshot renderers: each window's file registers a function that writes its PNG files
// into the given folder; tarvex-screenshots runs them all.
#pragma once

#include <QDir>
#include <functional>
#include <vector>

namespace tarvex::shots {

struct Shot {
    const char* name;
    std::function<void(const QDir& out)> render;
};

std::vector<Shot>& registry();

struct Registration {
    Registration(const char* name, std::function<void(const QDir&)> render) {
        registry().push_back({name, std::move(render)});
    }
};

}  // namespace tarvex::shots
