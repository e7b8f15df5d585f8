// Test tool: reads an IGES file with Open CASCADE, transfers every root entity to a shape and
// prints "entities <n> roots <n> transferred <n> fails <n>". Exit 0 when the file was read and
// every root transferred without a fail message, 1 otherwise, 2 when the file cannot be read.
// Then one line "text [<string>]" for each string of each text entity, as Open CASCADE read it.
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESDimen_GeneralNote.hxx>
#include <TCollection_HAsciiString.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <XSControl_WorkSession.hxx>
#include <cstdio>

namespace {

int CountFails(const Interface_CheckIterator& checks) {
    int fails = 0;
    for (checks.Start(); checks.More(); checks.Next())
        if (!checks.Value().IsNull() && checks.Value()->HasFailed()) ++fails;
    return fails;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iges_read FILE.igs\n");
        return 2;
    }
    // Open CASCADE's own trace goes nowhere; the summary line is what the tests read.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_Printer));
    try {
        IGESControl_Reader reader;
        if (reader.ReadFile(argv[1]) != IFSelect_RetDone) {
            std::printf("unreadable\n");
            return 2;
        }
        const int entities = reader.Model().IsNull() ? 0 : reader.Model()->NbEntities();
        const int roots = reader.NbRootsForTransfer();
        const int transferred = reader.TransferRoots();
        const int fails = CountFails(reader.WS()->ModelCheckList());
        std::printf("entities %d roots %d transferred %d fails %d\n", entities, roots, transferred, fails);
        for (int i = 1; i <= entities; ++i) {
            const auto note = Handle(IGESDimen_GeneralNote)::DownCast(reader.Model()->Value(i));
            if (note.IsNull()) continue;
            for (int k = 1; k <= note->NbStrings(); ++k)
                std::printf("text [%s]\n", note->Text(k).IsNull() ? "" : note->Text(k)->ToCString());
        }
        return entities > 0 && transferred == roots && fails == 0 ? 0 : 1;
    } catch (const Standard_Failure& failure) {
        std::printf("failure %s\n", failure.GetMessageString());
        return 2;
    }
}
