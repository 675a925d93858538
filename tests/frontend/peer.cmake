# Builds the achievements file's reference-runtime peer (Mono's BinaryFormatter) for
# test_frontend, which has it read the files the store writes and write one the store loads.
find_program(MURKMOOR_MCS mcs)
find_program(MURKMOOR_MONO mono)
if(TARGET test_frontend)
  if(MURKMOOR_MCS AND MURKMOOR_MONO)
    set(frontend_peer_dir ${PROJECT_BINARY_DIR}/frontend_peer)
    file(GLOB frontend_peer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/peer/*.cs)
    # The record classes are the codec peer's, so both peers read the same shapes.
    list(APPEND frontend_peer_sources ${CMAKE_CURRENT_LIST_DIR}/../nrbf/peer/Records.cs)
    # The assembly is named as the game's code library, so its classes carry that library name.
    add_custom_command(
      OUTPUT ${frontend_peer_dir}/Assembly-CSharp.exe
      COMMAND ${CMAKE_COMMAND} -E make_directory ${frontend_peer_dir}
      COMMAND ${MURKMOOR_MCS} -nologo -warnaserror -out:${frontend_peer_dir}/Assembly-CSharp.exe
              ${frontend_peer_sources}
      DEPENDS ${frontend_peer_sources}
      COMMENT "Building the achievements file's reference peer"
      VERBATIM)
    add_custom_target(frontend_peer DEPENDS ${frontend_peer_dir}/Assembly-CSharp.exe)
    add_dependencies(test_frontend frontend_peer)
    target_compile_definitions(test_frontend PRIVATE
                               FRONTEND_PEER="${frontend_peer_dir}/Assembly-CSharp.exe"
                               FRONTEND_MONO="${MURKMOOR_MONO}")
  else()
    message(WARNING "mcs or mono not found: the achievements peer tests will fail (scripts/setup.sh installs them)")
  endif()
endif()
