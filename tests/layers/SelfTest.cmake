# Runs CHECK (the layer check) on small trees made under WORK: a tree that keeps to the layers
# passes, and each tree that breaks them once fails, naming the file at fault.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P SelfTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# Runs the check with the given arguments on the case's tree; expected is the text its failure
# must name, or empty when it must pass.
function(run_check name expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${name}: a sound case was refused:\n${out}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${name}: passed, but it breaks the layers")
  elseif(NOT out MATCHES "${expected}")
    list(APPEND failures "${name}: failed without naming '${expected}':\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Makes a tree of the given files ("path=include" pairs; the include may be empty) and runs the
# check on it; expected is the text its failure must name, or empty when it must pass.
function(check_tree name expected)
  set(root "${WORK}/${name}/src")
  file(REMOVE_RECURSE "${WORK}/${name}")
  foreach(entry IN LISTS ARGN)
    string(REPLACE "=" ";" fields "${entry}")
    list(GET fields 0 path)
    list(GET fields 1 include)
    file(WRITE "${root}/${path}" "#pragma once\n\n#include <vector>\n${include}\n")
  endforeach()
  run_check(${name} "${expected}" -DSOURCE_DIR=${root})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Every layer including what lies below it, the way the sources do.
check_tree(Sound ""
  "game/Table.h=#include \"game/Other.h\""
  "savegame/Record.h=#include \"game/Table.h\""
  "dialogs/Box.h=#include \"savegame/Record.h\"\n#include <QDialog>"
  "army/Section.h=#include \"dialogs/Box.h\""
  "hero/HeroDlg.h=#include \"army/Section.h\""
  "castle/CastleDlg.h=#include \"army/Section.h\""
  "app/View.h=#include \"hero/HeroDlg.h\"\n#include \"castle/CastleDlg.h\""
  "app/main.cpp=#include \"app/window/Frame.h\"\n#include \"app/settings/Settings.h\""
  "app/history/History.cpp=#include \"savegame/Record.h\"\n#include <QUndoStack>"
  "app/clipboard/Paste.cpp=#include \"app/history/History.h\"\n#include \"dialogs/Box.h\""
  "app/window/View.cpp=#include \"app/clipboard/Paste.h\"\n#include \"hero/HeroDlg.h\""
  "cli/Commands.cpp=#include \"savegame/Record.h\"\n#include <CLI/CLI.hpp>")

check_tree(GameIncludesSavegame "game/Table.h includes savegame/Record.h"
  "game/Table.h=#include \"savegame/Record.h\"")
check_tree(SavegameIncludesDialogs "savegame/sub/Record.cpp includes dialogs/Box.h"
  "savegame/sub/Record.cpp=#include  <dialogs/Box.h>")
check_tree(ArmyIncludesHero "army/Section.cpp includes hero/HeroDlg.h"
  "army/Section.cpp=#include \"../hero/HeroDlg.h\"")
check_tree(HeroIncludesCastle "hero/HeroDlg.cpp includes castle/CastleDlg.h"
  "hero/HeroDlg.cpp=#include \"castle/CastleDlg.h\"")
check_tree(CastleIncludesHero "castle/CastleDlg.cpp includes hero/HeroDlg.h"
  "castle/CastleDlg.cpp=# include \"hero/HeroDlg.h\"")
check_tree(AppIncludesCli "app/Frame.cpp includes cli/Commands.h"
  "app/Frame.cpp=#include \"cli/Commands.h\"")
check_tree(AppIdeaIncludesTheWindowAboveIt "app/history/History.cpp includes app/window/View.h"
  "app/history/History.cpp=#include \"app/window/View.h\"")
check_tree(AppIdeaIncludesASibling "app/editany/EditAnyDlg.cpp includes app/export/ExportGame.h"
  "app/editany/EditAnyDlg.cpp=#include \"app/export/ExportGame.h\"")
check_tree(AppIdeaIncludesTheAppHoldingIt "app/settings/Settings.cpp includes app/CommandLine.h"
  "app/settings/Settings.cpp=#include \"app/CommandLine.h\"")
check_tree(AppIdeaIncludesAnEditor "app/overviewwindow/Model.cpp includes hero/HeroDlg.h"
  "app/overviewwindow/Model.cpp=#include \"hero/HeroDlg.h\"")
check_tree(DialogsIncludesAnAppIdea "dialogs/Box.cpp includes app/history/History.h: dialogs may not use app/history"
  "dialogs/Box.cpp=#include \"app/history/History.h\"")
check_tree(CliIncludesDialogs "cli/Commands.cpp includes dialogs/MessageBox.h"
  "cli/Commands.cpp=#include \"dialogs/MessageBox.h\"")
check_tree(SavegameIncludesQt "savegame/Record.cpp includes QString"
  "savegame/Record.cpp=#include <QString>")
check_tree(UnknownLayer "widgets/ is no known layer"
  "widgets/Box.h=")
check_tree(UnknownNestedLayer "app/widgets/ is no known layer"
  "app/window/View.h=" "app/widgets/Box.h=")

# A sound tree with the given link graph ("layer=linked,..." lines); expected as for check_tree.
function(check_links name expected)
  set(root "${WORK}/${name}/src")
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(WRITE "${root}/game/Table.h" "#pragma once\n")
  list(JOIN ARGN "\n" graph)
  file(WRITE "${WORK}/${name}/links.txt" "${graph}\n")
  run_check(${name} "${expected}" -DSOURCE_DIR=${root} -DLINKS=${WORK}/${name}/links.txt)
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The layers as the build links them, and a graph that breaks them once per case.
check_links(SoundGraph ""
  "game=" "savegame=game" "overview=savegame" "dialogs=game" "army=game,savegame,dialogs" "hero=army,savegame,dialogs"
  "castle=army,savegame,dialogs" "app/failure=savegame,dialogs" "app/history=savegame" "app/clipboard=savegame,overview,dialogs,app/failure,app/history"
  "app/window=savegame,dialogs,hero,castle,app/history,app/clipboard" "app=savegame,dialogs,app/window"
  "cli=savegame,overview")
check_links(SavegameLinksDialogs "the target of savegame/ links dialogs"
  "game=" "savegame=game,dialogs")
check_links(HeroLinksCastle "the target of hero/ links castle"
  "hero=army,castle")
check_links(CliLinksApp "the target of cli/ links app"
  "cli=savegame,app")
check_links(AppIdeaLinksTheWindow "the target of app/history/ links app/window"
  "app/history=savegame,app/window")
check_links(AppIdeaLinksASibling "the target of app/editany/ links app/clipboard"
  "app/editany=dialogs,app/clipboard")
check_links(WindowLinksTheAppHoldingIt "the target of app/window/ links app"
  "app/window=dialogs,app")
check_links(UnknownNestedTarget "the target of app/widgets/ is no known layer"
  "app/widgets=dialogs")
check_links(UnknownTarget "the target of widgets/ is no known layer"
  "widgets=dialogs")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
