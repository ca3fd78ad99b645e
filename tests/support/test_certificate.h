#pragma once
// A certificate and its key for https servers on the loopback address, made for the tests alone: the
// client of a test trusts it and nothing else, and nothing outside the tests ever does.
namespace harness {

inline constexpr const char* LoopbackCertificatePem = R"(-----BEGIN CERTIFICATE-----
MIIBrDCCAVGgAwIBAgIUEymdw+QEi/dkvShISjMaBkS6aMowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIxNDA4MTcxNVoYDzIxMjYxMTIw
MDgxNzE1WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQoY54y/dGPf6G9B8tpprbcddhRp4Mg72eVUTipT/x28hI2kE/XvOba
7YQKXPFWTRn96er33z+YNZ2V/b24Pb8Lo38wfTAdBgNVHQ4EFgQUGLAYANBTA7bn
YqaoOajV/AomUeYwHwYDVR0jBBgwFoAUGLAYANBTA7bnYqaoOajV/AomUeYwGgYD
VR0RBBMwEYcEfwAAAYIJbG9jYWxob3N0MA8GA1UdEwEB/wQFMAMBAf8wDgYDVR0P
AQH/BAQDAgKEMAoGCCqGSM49BAMCA0kAMEYCIQDLIHU5DjIaJqCT40afBWxQvONj
x+PfbUMYbvPjMCf3UgIhAK6O1FluPKAa2AAgvwGncuY8OH3InsyM1kQRvnzmDrLo
-----END CERTIFICATE-----
)";

inline constexpr const char* LoopbackKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg5FjcTOxAZ+xtkYSe
jdRxgibMcEJiVr7UlNbxbklIM6OhRANCAAQoY54y/dGPf6G9B8tpprbcddhRp4Mg
72eVUTipT/x28hI2kE/XvOba7YQKXPFWTRn96er33z+YNZ2V/b24Pb8L
-----END PRIVATE KEY-----
)";

}  // namespace harness
