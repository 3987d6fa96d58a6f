// The few calls of speech-dispatcher's C library the game makes, looked up by name in the
// library once it is opened; their shapes are those of its public header.
#include "platform/speech/SpeechDispatcher.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

// The library's connection handle; the game never looks inside it.
struct Connection;
// SPD_MODE_SINGLE: one connection, answered in the caller's thread.
constexpr int kSingleMode = 0;
// SPD_TEXT: said in turn after what came before, never cutting it short.
constexpr int kTextPriority = 3;

using OpenFn = Connection* (*)(const char*, const char*, const char*, int);
using SayFn = int (*)(Connection*, int, const char*);
using CloseFn = void (*)(Connection*);
using CancelFn = int (*)(Connection*);
using LanguageFn = int (*)(Connection*, const char*);

// The library's file: another name in the environment stands in for it (a test's missing one).
std::string libraryName() {
    const char* name = std::getenv("STRIPEMIX_SPEECH_LIBRARY");
    return name && *name ? name : "libspeechd.so.2";
}

std::string missingText(const std::string& name) {
    std::string why = name;
    return why.append(" is not installed (Debian: speech-dispatcher)");
}

template <typename Fn>
Fn symbol(void* handle, const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));  // NOLINT: dlsym gives functions as void*
}

}  // namespace

struct SpeechDispatcher::Library {
    void* handle = nullptr;
    Connection* connection = nullptr;
    SayFn say = nullptr;
    CloseFn close = nullptr;
    CancelFn cancel = nullptr;
    LanguageFn language = nullptr;
    ~Library() {
        if (connection && close) close(connection);
        if (handle) dlclose(handle);
    }
};

std::unique_ptr<SpeechDispatcher> SpeechDispatcher::open(const std::string& language,
                                                         std::string& why) {
    auto lib = std::make_unique<Library>();
    const std::string name = libraryName();
    lib->handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib->handle) {
        why = missingText(name);
        return nullptr;
    }
    const auto openConnection = symbol<OpenFn>(lib->handle, "spd_open");
    lib->say = symbol<SayFn>(lib->handle, "spd_say");
    lib->close = symbol<CloseFn>(lib->handle, "spd_close");
    lib->cancel = symbol<CancelFn>(lib->handle, "spd_cancel");
    lib->language = symbol<LanguageFn>(lib->handle, "spd_set_language");
    if (!openConnection || !lib->say || !lib->close) {
        why = name;
        why.append(" lacks spd_open, spd_say or spd_close");
        return nullptr;
    }
    lib->connection = openConnection("stripemix", "main", nullptr, kSingleMode);
    if (!lib->connection) {
        why = "the speech server could not be reached or started";
        return nullptr;
    }
    std::unique_ptr<SpeechDispatcher> speech(new SpeechDispatcher(std::move(lib)));
    speech->setLanguage(language);
    return speech;
}

bool SpeechDispatcher::present(std::string& why) {
    const std::string name = libraryName();
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        why = missingText(name);
        return false;
    }
    dlclose(handle);
    return true;
}

SpeechDispatcher::SpeechDispatcher(std::unique_ptr<Library> library) : lib_(std::move(library)) {}

SpeechDispatcher::~SpeechDispatcher() = default;

bool SpeechDispatcher::say(const std::string& text) {
    return !text.empty() && lib_->say(lib_->connection, kTextPriority, text.c_str()) >= 0;
}

void SpeechDispatcher::stop() {
    if (lib_->cancel) lib_->cancel(lib_->connection);
}

void SpeechDispatcher::setLanguage(const std::string& language) {
    if (lib_->language && !language.empty()) lib_->language(lib_->connection, language.c_str());
}
