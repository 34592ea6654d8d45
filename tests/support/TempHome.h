#pragma once

#include <string>

// Points HOME (and the XDG config folder) at a fresh temporary folder for
// its lifetime and removes the folder afterwards.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    const std::string& path() const { return folder; }
    std::string configFolder() const { return folder + "/.config"; }

private:
    std::string folder;
    std::string previousHome, previousConfig;
    bool hadHome = false, hadConfig = false;
};
