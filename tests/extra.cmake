# Extra build steps of individual test folders.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/nrbf/peer.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/nrbf/peer.cmake)
endif()

# The end-to-end tests of tests/app run the built executable.
if(TARGET test_app)
  target_compile_definitions(test_app PRIVATE MURKMOOR_EXECUTABLE="$<TARGET_FILE:murkmoor>")
  add_dependencies(test_app murkmoor)
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/frontend/peer.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/frontend/peer.cmake)
endif()

# The save-file tests run the reference runtime's peer too.
if(TARGET test_engine AND TARGET nrbf_peer)
  add_dependencies(test_engine nrbf_peer)
endif()

# The main road's end-to-end test has the peer read the save file.
if(TARGET test_app AND TARGET nrbf_peer)
  add_dependencies(test_app nrbf_peer)
endif()

# The chapter plays of tests/plays run the built executable.
if(TARGET test_plays)
  target_compile_definitions(test_plays PRIVATE MURKMOOR_EXECUTABLE="$<TARGET_FILE:murkmoor>")
  add_dependencies(test_plays murkmoor)
endif()

# The soak's tests run its sessions in process.
if(TARGET test_soak)
  target_link_libraries(test_soak PRIVATE murkmoor_soak_runner)
endif()

# The chapter saves are made in a test from a play run in the test's own process:
# it takes the executable's parts, all but its entry point.
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE murkmoor_play)
  target_include_directories(test_app PRIVATE ${PROJECT_SOURCE_DIR}/app)
endif()
