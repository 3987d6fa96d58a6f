// The advertising service: whether a placement is ready, and show it.
#pragma once

#include <string>

class Ads {
public:
    virtual ~Ads() = default;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;
};
