// Sentences said aloud through speech-dispatcher. Its client library (libspeechd.so.2, or the
// file STRIPEMIX_SPEECH_LIBRARY names) is opened at run time, so a system without it runs the
// game silent: present() and open() say why not.
#pragma once

#include <memory>
#include <string>

class SpeechDispatcher {
public:
    // A connection to the speech server (started by the library when none runs), or nullptr
    // with `why` saying what is missing.
    static std::unique_ptr<SpeechDispatcher> open(const std::string& language, std::string& why);
    // Whether the library is there to open, without reaching the server; `why` says what is
    // missing when it is not.
    static bool present(std::string& why);
    ~SpeechDispatcher();
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    // Queues `text` (UTF-8) to be said after what is being said; false when the server took
    // none of it.
    bool say(const std::string& text);
    // What is being said stops, and what is queued goes.
    void stop();
    // The language to speak in ("de", "pt-BR").
    void setLanguage(const std::string& language);

private:
    struct Library;
    explicit SpeechDispatcher(std::unique_ptr<Library> library);
    std::unique_ptr<Library> lib_;
};
