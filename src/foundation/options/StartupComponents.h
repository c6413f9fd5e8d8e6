// Small components that act when the application starts or ends.
#pragma once

#include "foundation/Common.h"

// Waits until the translations are loaded.
class StartupManager : public Component {
    void OnStart() override;
    Routine WaitForTranslations();
};

// Makes the window 16 : 9 at the width it has.
class Util_Fade : public Component {
public:
    static void Describe(Description<Util_Fade>& type);

    int waitTime = 2;
    float fadeSpeed = 1;

private:
    void OnWake() override;
};

// Says goodbye to the server. The oldest top-level object hears of the quit first, so this belongs on one that is
// older than the connection.
class ApplicationEnd : public Component {
    void OnApplicationQuit() override;
};

class Zarn_ClientSetupManager : public Component {
public:
    static void Describe(Description<Zarn_ClientSetupManager>& type);
    static inline Ref<Zarn_ClientSetupManager> S;

    bool serverOn = false;

private:
    void OnWake() override { S = this; }
};

// Fetches the configured asset bundle, if there is one. The bytes are kept, and never opened.
class Zarn_AssetBundleDownloader : public Component {
public:
    std::string bundle;

private:
    void OnStart() override;
};
