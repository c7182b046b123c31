// playtown-synth RECIPE.txt OUT.wav: renders one sound recipe into a WAV file.
// Exit codes: 0 written, 1 a mistake in the recipe (reported as FILE:LINE: message), 2 bad use
// or an unreadable or unwritable file.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/synth/recipe.h"
#include "tools/synth/renderer.h"
#include "tools/synth/wav_writer.h"

int main(int argc, char** argv) {
    using namespace playtown::synth;
    if (argc != 3) {
        std::fprintf(stderr, "usage: playtown-synth RECIPE.txt OUT.wav\n");
        return 2;
    }
    const std::string recipePath = argv[1];
    const std::string outPath = argv[2];
    std::ifstream in(recipePath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read: %s\n", recipePath.c_str(), std::strerror(errno));
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const std::vector<float> samples = Render(ParseRecipe(text.str()));
        if (!WriteFileAtomically(outPath, EncodeWav(samples, kSampleRate))) {
            std::fprintf(stderr, "%s: cannot write: %s\n", outPath.c_str(), std::strerror(errno));
            return 2;
        }
    } catch (const RecipeError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", recipePath.c_str(), e.line(), e.message().c_str());
        return 1;
    }
    return 0;
}
