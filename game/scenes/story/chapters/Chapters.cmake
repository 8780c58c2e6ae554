# The story chapters' scene builders, included by game/scenes/CMakeLists.txt. Every chapter's
# builder files live in its own folder (chapterNN/, all its .cpp files are built), and the
# chapter's own target game::story_chapterNN (game/story/chapterNN/) is linked when it exists.
# What the comic chapters 3 and 4 share (their page, dialogue, plants and photo).
file(GLOB _comic_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/comic/*.cpp)
target_sources(game_scenes PRIVATE ${_comic_sources})
target_sources(game_scenes PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ChapterPage.cpp ${CMAKE_CURRENT_LIST_DIR}/ComicKit.cpp)
file(GLOB _intro_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../intro/*.cpp)
target_sources(game_scenes PRIVATE ${_intro_sources})
target_link_libraries(game_scenes PUBLIC game::story_pages)
foreach(chapter 01 02 03 04 05 07)
  file(GLOB _chapter_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/chapter${chapter}/*.cpp)
  target_sources(game_scenes PRIVATE ${_chapter_sources})
  if(TARGET game::story_chapter${chapter})
    target_link_libraries(game_scenes PUBLIC game::story_chapter${chapter})
  endif()
endforeach()
if(TARGET game::story_intro)
  target_link_libraries(game_scenes PUBLIC game::story_intro)
endif()
