# Everything here comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl stb freetype2 fontconfig theoradec ogg vorbisfile libsecret-1)
