// A saved game of the kind that KESH_FUZZ_FILE_NAME names, parsed from bytes in memory; then
// everything the windows ask of a parsed game, and the byte promise: with nothing edited, the
// bytes a save would write are exactly the bytes read. One document parses every input, as the
// window's one document opens game after game: a parse must keep nothing of the game before it
// (and the records' storage is then allocated once, not on every run).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/window/PlayerSelection.h"
#include "savegame/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static kesh::GameData& game = *[] {
        auto* document = new kesh::GameData;
        document->PrepareFile(KESH_FUZZ_FILE_NAME);
        return document;
    }();
    if (!game.ParseImage({data, size}))
        return 0;

    // Every text comes from a fixed field of the file and fits in it.
    const auto fits = [](const std::string& text, std::size_t field) {
        if (text.size() > field)
            std::abort();
    };
    kesh::PlayerSelection selection(game);
    for (std::size_t p = 0; p < game.Players().size(); ++p) {
        selection.Select(p);
        const kesh::PlayerRecord& player = *selection.CurrentPlayer();
        // The view asks for each entry of the player's lists; the last and one past the end
        // stand for them all.
        const std::size_t heroes = player.HeroPositions().size();
        const std::size_t castles = player.CastlePositions().size();
        if (heroes > 0)
            fits(kesh::HeroName(game, player, heroes - 1), kesh::RecordNameSize);
        fits(kesh::HeroName(game, player, heroes), 0);
        if (castles > 0) {
            fits(kesh::CastleName(game, player, castles - 1), kesh::RecordNameSize);
            fits(kesh::CastleTypeName(game, player, castles - 1), 11);
        }
        fits(kesh::CastleName(game, player, castles), 0);
        fits(kesh::CastleTypeName(game, player, castles), 0);
    }
    for (const kesh::HeroRecord& hero : game.Heroes())
        fits(hero.Owner, kesh::PlayerNameSize);

    // Kept from run to run, as the document's own bytes are: a run allocates nothing of the
    // input's size, which grows with the corpus.
    static std::vector<std::uint8_t> saved;
    game.SavedImageInto(saved);
    if (saved.size() != size || std::memcmp(saved.data(), data, size) != 0)
        std::abort();
    return 0;
}
