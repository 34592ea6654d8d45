/*
 * Points the process environment at a new temporary folder, remembers the previous values and puts
 * them back on destruction.
 */
#include "TempHome.h"

#include <cstdlib>
#include <filesystem>

TempHome::TempHome()
{
    // mkdtemp writes the folder's final name over the Xs, so it needs a modifiable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-home-XXXXXX").string();
    folder = ::mkdtemp (pattern.data());

    // The flag tells an unset variable from an empty one.
    if (const char* home = std::getenv ("HOME"))
        previousHome = home, hadHome = true;
    if (const char* config = std::getenv ("XDG_CONFIG_HOME"))
        previousConfig = config, hadConfig = true;

    ::setenv ("HOME", folder.c_str(), 1);
    ::setenv ("XDG_CONFIG_HOME", configFolder().c_str(), 1);
}

TempHome::~TempHome()
{
    if (hadHome) ::setenv ("HOME", previousHome.c_str(), 1); else ::unsetenv ("HOME");
    if (hadConfig) ::setenv ("XDG_CONFIG_HOME", previousConfig.c_str(), 1); else ::unsetenv ("XDG_CONFIG_HOME");

    std::error_code ignored;
    std::filesystem::remove_all (folder, ignored);
}
