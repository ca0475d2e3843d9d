#pragma once
// The generic button sound of the template's pages: the clip set's "buttonSound" at volume 1, pitch 1.
struct ButtonSound {
    // Silent before the sound service has its clips.
    static void Play();
};
