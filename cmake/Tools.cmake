# The content checker: loads the shipped content on the headless game and reports every fault it
# finds (tools/hollowmere_check.cpp). It needs no SDL, so it is built with or without the backend.
if(NOT DEFINED HM_CONTENT_DIR)
  get_filename_component(HM_CONTENT_DIR "${CMAKE_CURRENT_LIST_DIR}/../content" ABSOLUTE)
endif()
add_executable(hollowmere-check ${CMAKE_CURRENT_LIST_DIR}/../tools/hollowmere_check.cpp)
target_link_libraries(hollowmere-check PRIVATE hm_check)
target_compile_definitions(hollowmere-check PRIVATE HM_CONTENT_DIR="${HM_CONTENT_DIR}")

# The monkey: random play from a seed, written down as input scripts (tools/hollowmere_monkey.cpp).
add_executable(hollowmere-monkey ${CMAKE_CURRENT_LIST_DIR}/../tools/hollowmere_monkey.cpp)
target_link_libraries(hollowmere-monkey PRIVATE hm_check)
