<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="TxtCloseNotAllowed">
        <source>To exit the application it is necessary to finish the Test or to enable the closure from the server.</source>
        <translation>To exit the application it is necessary to finish the Test or to enable the closure from the server.</translation>
    </message>
    <message id="TxtDisconnectError">
        <source>There was an error in the disconnection procedure. This workstation is now disconnected but the alert was not sent to the server.</source>
        <translation>There was an error in the disconnection procedure. This workstation is now disconnected but the alert was not sent to the server.</translation>
    </message>
    <message id="TxtCloseWhileSending">
        <source>The answers are being sent to the SERVER: wait for the outcome, then close the application.</source>
        <translation>The answers are being sent to the SERVER: wait for the outcome, then close the application.</translation>
    </message>
    <message id="TxtAlreadyRunning">
        <source>Veltro Quizmark CLIENT is already running.</source>
        <translation>Veltro Quizmark CLIENT is already running.</translation>
    </message>
    <message id="TxtIPPromptTitle">
        <source>SERVER IP address</source>
        <translation>SERVER IP address</translation>
    </message>
    <message id="TxtIPPromptLabel">
        <source>SERVER IP: </source>
        <translation>SERVER IP: </translation>
    </message>
    <message id="TxtIPNotChanged">
        <source>The IP address of the server has not been changed.</source>
        <translation>The IP address of the server has not been changed.</translation>
    </message>
    <message id="TxtFilesDeleted">
        <source>The temporary files of Veltro Quizmark CLIENT have been deleted.</source>
        <translation>The temporary files of Veltro Quizmark CLIENT have been deleted.</translation>
    </message>
    <message id="TxtIPChangedRestart">
        <source>The IP address of the server has been modified.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up again.</source>
        <translation>The IP address of the server has been modified.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up again.</translation>
    </message>
    <message id="TxtFilesDeleteConfirm">
        <source>The temporary files of Veltro Quizmark CLIENT will be completely deleted.&#xd;
WARNING: the Tests saved locally and not yet evaluated will be completely deleted.&#xd;
Do you want to proceed?</source>
        <translation>The temporary files of Veltro Quizmark CLIENT will be completely deleted.&#xd;
WARNING: the Tests saved locally and not yet evaluated will be completely deleted.&#xd;
Do you want to proceed?</translation>
    </message>
    <message id="TxtClearNotEnabled">
        <source>To proceed with the deletion of the temporary files of Veltro Quizmark CLIENT, it is necessary to enable this feature from the server.</source>
        <translation>To proceed with the deletion of the temporary files of Veltro Quizmark CLIENT, it is necessary to enable this feature from the server.</translation>
    </message>
    <message id="TxtIPInvalidOrUnchanged">
        <source>The IP address is not correct or has not been modified.&#xd;
Click on the &quot;Tools&quot; icon to insert it again.</source>
        <translation>The IP address is not correct or has not been modified.&#xd;
Click on the &quot;Tools&quot; icon to insert it again.</translation>
    </message>
    <message id="TxtChooseTeacher">
        <source>You must choose a teacher or enter a code.</source>
        <translation>You must choose a teacher or enter a code.</translation>
    </message>
    <message id="TxtTeacherListLabel">
        <source>List of teachers</source>
        <translation>List of teachers</translation>
    </message>
    <message id="TxtNewTeacherCode">
        <source>New teacher code</source>
        <translation>New teacher code</translation>
    </message>
    <message id="TxtChooseTeacherItem">
        <source>- choose your teacher -</source>
        <translation>- choose your teacher -</translation>
    </message>
    <message id="TxtTestNotAvailable">
        <source>Test not available on the SERVER.</source>
        <translation>Test not available on the SERVER.</translation>
    </message>
    <message id="TxtTestFileUnreadable">
        <source>Network error: test file not readable</source>
        <translation>Network error: test file not readable</translation>
    </message>
    <message id="TxtTestFileNotReceived">
        <source>Network error: test file not received</source>
        <translation>Network error: test file not received</translation>
    </message>
    <message id="TxtTestFileMissing">
        <source>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</source>
        <translation>File Elenco&#xd;
%s&#xd;
non trovato o con formato errato.</translation>
    </message>
    <message id="TxtNamePromptTitle">
        <source>Enter your surname and name</source>
        <translation>Enter your surname and name</translation>
    </message>
    <message id="TxtNamePromptLabel">
        <source>Surname and Name: </source>
        <translation>Surname and Name: </translation>
    </message>
    <message id="TxtIPInvalid">
        <source>The IP address is not correct.</source>
        <translation>The IP address is not correct.</translation>
    </message>
    <message id="TxtWaitConnection">
        <source>To start, wait for the connection and click on &quot;TEST request&quot;.</source>
        <translation>To start, wait for the connection and click on &quot;TEST request&quot;.</translation>
    </message>
    <message id="TxtConnectedStart">
        <source>Workstation connected. To start, click on &quot;TEST request&quot;.</source>
        <translation>Workstation connected. To start, click on &quot;TEST request&quot;.</translation>
    </message>
    <message id="TxtConnectingTo">
        <source>%s connecting to %s</source>
        <translation>%s connecting to %s</translation>
    </message>
    <message id="TxtConnectedTo">
        <source>%s connected to %s</source>
        <translation>%s connected to %s</translation>
    </message>
    <message id="TxtIPAcquiredRestart">
        <source>The IP address of the server has been acquired.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up.</source>
        <translation>The IP address of the server has been acquired.&#xd;
The application will be closed now; when the application restarts, the connection with the server will be up.</translation>
    </message>
    <message id="TxtDecodedIPInvalid">
        <source>The decoded IP address is not correct.&#xd;
Please use only the QR code shown by Veltro LAB / CLASS / TEACHER.</source>
        <translation>The decoded IP address is not correct.&#xd;
Please use only the QR code shown by Veltro LAB / CLASS / TEACHER.</translation>
    </message>
    <message id="TxtScanQRCode">
        <source>Scan QR code </source>
        <translation>Scan QR code </translation>
    </message>
    <message id="TxtCameraUnavailable">
        <source>The camera of this computer cannot be used to scan the QR code.&#xd;
Type the IP address of the server instead.</source>
        <translation>The camera of this computer cannot be used to scan the QR code.&#xd;
Type the IP address of the server instead.</translation>
    </message>
    <message id="TxtQRReaderMissing">
        <source>Veltro Quizmark CLIENT cannot load its QR code reader:&#xd;
%s&#xd;
Type the IP address of the server instead, and have the application installed again.</source>
        <translation>Veltro Quizmark CLIENT cannot load its QR code reader:&#xd;
%s&#xd;
Type the IP address of the server instead, and have the application installed again.</translation>
    </message>
    <message id="TxtRemoteUnavailable">
        <source>An error has occurred. The remote access mode is temporarily unavailable.&#xd;
Check the Internet connection of this computer.</source>
        <translation>An error has occurred. The remote access mode is temporarily unavailable.&#xd;
Check the Internet connection of this computer.</translation>
    </message>
    <message id="TxtNetworkModuleMissing">
        <source>Veltro Quizmark CLIENT cannot load its network module:&#xd;
%s&#xd;
It cannot reach the server: have the application installed again.</source>
        <translation>Veltro Quizmark CLIENT cannot load its network module:&#xd;
%s&#xd;
It cannot reach the server: have the application installed again.</translation>
    </message>
    <message id="TxtAnswersSent">
        <source>Answers sent correctly to the SERVER.</source>
        <translation>Answers sent correctly to the SERVER.</translation>
    </message>
    <message id="TxtAnswersFingerprint">
        <source>Receipt of the answers sent: %s</source>
        <translation>Receipt of the answers sent: %s</translation>
    </message>
    <message id="TxtTestAlreadyDone">
        <source>The Test currently running has been partially or totally performed. To finish the Test or to resend the answers to the SERVER, use the function &quot;Recover Test&quot;.</source>
        <translation>The Test currently running has been partially or totally performed. To finish the Test or to resend the answers to the SERVER, use the function &quot;Recover Test&quot;.</translation>
    </message>
    <message id="TxtAnswersSavedLocally">
        <source>Answers locally saved.&#xd;
Try sending again by communicating this code to the teacher: %s</source>
        <translation>Answers locally saved.&#xd;
Try sending again by communicating this code to the teacher: %s</translation>
    </message>
    <message id="TxtTestFormatWrong">
        <source>The format of the Test received is wrong. Redo the request.</source>
        <translation>The format of the Test received is wrong. Redo the request.</translation>
    </message>
    <message id="TxtTestReceiveError">
        <source>An error occurred while receiving the Test file. Please try the request again.</source>
        <translation>An error occurred while receiving the Test file. Please try the request again.</translation>
    </message>
    <message id="TxtCannotSaveAnswers">
        <source>Veltro Quizmark CLIENT is not able to save the answers.&#xd;
Close the application and check the access permissions to computer folders. If necessary, reinstall the application.</source>
        <translation>Veltro Quizmark CLIENT is not able to save the answers.&#xd;
Close the application and check the access permissions to computer folders. If necessary, reinstall the application.</translation>
    </message>
    <message id="TxtTestOf">
        <source>Test of </source>
        <translation>Test of </translation>
    </message>
    <message id="TxtTeacherPrefix">
        <source>Teacher </source>
        <translation>Teacher </translation>
    </message>
    <message id="TxtClassPrefix">
        <source>Class: </source>
        <translation>Class: </translation>
    </message>
    <message id="TxtTimeLeftQuestion">
        <source>Time left for&#xd;
the current question</source>
        <translation>Time left for&#xd;
the current question</translation>
    </message>
    <message id="TxtTimeLeftTest">
        <source>Time left for&#xd;
the Test</source>
        <translation>Time left for&#xd;
the Test</translation>
    </message>
    <message id="TxtResendIntro">
        <source>With this procedure it is possible to complete a partially performed Test or to resend a completed Test to the SERVER for evaluation. The Test code (8 characters) will be required.&#xd;
Continue?</source>
        <translation>With this procedure it is possible to complete a partially performed Test or to resend a completed Test to the SERVER for evaluation. The Test code (8 characters) will be required.&#xd;
Continue?</translation>
    </message>
    <message id="TxtCodePromptTitle">
        <source>Enter the Test code (8 characters)</source>
        <translation>Enter the Test code (8 characters)</translation>
    </message>
    <message id="TxtCodePromptLabel">
        <source>Code: </source>
        <translation>Code: </translation>
    </message>
    <message id="TxtRunTestWithCode">
        <source>Perform the Test corresponding to the code %s?</source>
        <translation>Perform the Test corresponding to the code %s?</translation>
    </message>
    <message id="TxtRecoverCompleted">
        <source>The Test corresponding to the code %s has been completed by the candidate %s on %s.&#xd;
Resend the answers to the SERVER?</source>
        <translation>The Test corresponding to the code %s has been completed by the candidate %s on %s.&#xd;
Resend the answers to the SERVER?</translation>
    </message>
    <message id="TxtRecoverPartial">
        <source>The Test corresponding to the code %s has been partially performed by the candidate %s on %s.&#xd;
Do you want to finish it?</source>
        <translation>The Test corresponding to the code %s has been partially performed by the candidate %s on %s.&#xd;
Do you want to finish it?</translation>
    </message>
    <message id="TxtRecoverAnswersUnreadable">
        <source>The Test corresponding to the code %s has been performed but the answers are not readable.&#xd;
Select &quot;OK&quot; to perform it again.</source>
        <translation>The Test corresponding to the code %s has been performed but the answers are not readable.&#xd;
Select &quot;OK&quot; to perform it again.</translation>
    </message>
    <message id="TxtTestCodeFormat">
        <source>The Test's code must be composed of 8 hexadecimal characters (digits and letters from A to F).</source>
        <translation>The Test's code must be composed of 8 hexadecimal characters (digits and letters from A to F).</translation>
    </message>
    <message id="TxtTestCodeNotAvailable">
        <source>The Test with code %s is not available. It is necessary to redo the administration procedure, assigning a new code, from the server.</source>
        <translation>The Test with code %s is not available. It is necessary to redo the administration procedure, assigning a new code, from the server.</translation>
    </message>
    <message id="TxtResult">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="TxtResultSingleTF">
        <source>Correct questions SC, True/False:</source>
        <translation>Correct questions SC, True/False:</translation>
    </message>
    <message id="TxtResultMultiTotal">
        <source>Totally correct questions MC, Ord., Match.:</source>
        <translation>Totally correct questions MC, Ord., Match.:</translation>
    </message>
    <message id="TxtResultMultiPartial">
        <source>Partially correct questions MC, Ord., Match.:</source>
        <translation>Partially correct questions MC, Ord., Match.:</translation>
    </message>
    <message id="TxtResultCompTotal">
        <source>Totally correct questions Txt E.:</source>
        <translation>Totally correct questions Txt E.:</translation>
    </message>
    <message id="TxtResultCompPartial">
        <source>Partially correct questions Txt E.:</source>
        <translation>Partially correct questions Txt E.:</translation>
    </message>
    <message id="TxtResultSkipped">
        <source>Skipped questions:</source>
        <translation>Skipped questions:</translation>
    </message>
    <message id="TxtComments">
        <source>Software for in-class Tests</source>
        <translation>Software for in-class Tests</translation>
    </message>
    <message id="TxtVersionPrefix">
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message id="TxtWelcome">
        <source>WELCOME</source>
        <translation>WELCOME</translation>
    </message>
    <message id="TxtLocalAccess">
        <source>LOCAL Access</source>
        <translation>LOCAL Access</translation>
    </message>
    <message id="TxtRemoteAccess">
        <source>REMOTE Access</source>
        <translation>REMOTE Access</translation>
    </message>
    <message id="TxtVersionInfo">
        <source>Version info</source>
        <translation>Version info</translation>
    </message>
    <message id="TxtRecoverTest">
        <source>Recover Test</source>
        <translation>Recover Test</translation>
    </message>
    <message id="TxtDeleteFiles">
        <source>Delete files</source>
        <translation>Delete files</translation>
    </message>
    <message id="TxtTypeServerIP">
        <source>Type server IP</source>
        <translation>Type server IP</translation>
    </message>
    <message id="TxtScanServerIP">
        <source>Scan server IP</source>
        <translation>Scan server IP</translation>
    </message>
    <message id="TxtTestRequest">
        <source>TEST request</source>
        <translation>TEST request</translation>
    </message>
    <message id="TxtExampleTest">
        <source>Example TEST</source>
        <translation>Example TEST</translation>
    </message>
    <message id="TxtLocalInstructions">
        <source>Click or tap the button on the right to take the Test on the school network, or the one in the middle to take the EXAMPLE TEST.</source>
        <translation>Click or tap the button on the right to take the Test on the school network, or the one in the middle to take the EXAMPLE TEST.</translation>
    </message>
    <message id="TxtRemoteInstructions">
        <source>Choose the name of your teacher or enter the code the teacher gave you at your first access; then click or tap the button.</source>
        <translation>Choose the name of your teacher or enter the code the teacher gave you at your first access; then click or tap the button.</translation>
    </message>
    <message id="TxtInstrSingleChoice">
        <source>SELECT, AS REQUIRED, ONLY ONE ANSWER AMONG THE FOLLOWING (NOT NECESSARILY THE ONE ALREADY SELECTED).%s</source>
        <translation>SELECT, AS REQUIRED, ONLY ONE ANSWER AMONG THE FOLLOWING (NOT NECESSARILY THE ONE ALREADY SELECTED).%s</translation>
    </message>
    <message id="TxtInstrMultipleChoice">
        <source>SELECT, AS REQUIRED, A NUMBER OF ANSWERS BETWEEN&#xd;
0 AND %s.</source>
        <translation>SELECT, AS REQUIRED, A NUMBER OF ANSWERS BETWEEN&#xd;
0 AND %s.</translation>
    </message>
    <message id="TxtInstrTrueFalse">
        <source>DETERMINE IF THE STATEMENT IS TRUE OR FALSE.%s</source>
        <translation>DETERMINE IF THE STATEMENT IS TRUE OR FALSE.%s</translation>
    </message>
    <message id="TxtInstrOrdering">
        <source>DRAG THE ITEMS, ORDERING THEM AS REQUIRED.%s</source>
        <translation>DRAG THE ITEMS, ORDERING THEM AS REQUIRED.%s</translation>
    </message>
    <message id="TxtInstrMatching">
        <source>DRAG THE ITEMS IN THE RIGHT COLUMN, MATCHING THEM WITH THE ITEMS IN THE LEFT COLUMN.%s</source>
        <translation>DRAG THE ITEMS IN THE RIGHT COLUMN, MATCHING THEM WITH THE ITEMS IN THE LEFT COLUMN.%s</translation>
    </message>
    <message id="TxtInstrCompletion">
        <source>WRITE IN THE TEXT BOXES ON THE RIGHT THE %s KEYWORDS REQUESTED AND INSERT THEM INTO THE TEXT BY CLICKING ON THE BUTTON &quot;INSERT&quot;.&#xd;
ATTENTION: THE KEYWORDS NOT INSERTED WILL NOT BE ACQUIRED.</source>
        <translation>WRITE IN THE TEXT BOXES ON THE RIGHT THE %s KEYWORDS REQUESTED AND INSERT THEM INTO THE TEXT BY CLICKING ON THE BUTTON &quot;INSERT&quot;.&#xd;
ATTENTION: THE KEYWORDS NOT INSERTED WILL NOT BE ACQUIRED.</translation>
    </message>
    <message id="TxtTrue">
        <source>TRUE</source>
        <translation>TRUE</translation>
    </message>
    <message id="TxtFalse">
        <source>FALSE</source>
        <translation>FALSE</translation>
    </message>
    <message id="TxtKeyword">
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message id="TxtInsert">
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message id="TxtAnswer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="TxtSending">
        <source>sending...</source>
        <translation>sending...</translation>
    </message>
    <message id="TxtKeywordsNotInsertedAsk">
        <source>WARNING! Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
Choose &quot;OK&quot; to proceed anyway or &quot;Cancel&quot; to return to the question.</source>
        <translation>WARNING! Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
Choose &quot;OK&quot; to proceed anyway or &quot;Cancel&quot; to return to the question.</translation>
    </message>
    <message id="TxtKeywordsNotInsertedTimeUp">
        <source>Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
The time for the current question has expired.</source>
        <translation>Some keywords have not been acquired (probably the &quot;Insert&quot; button was not pressed).&#xd;
The time for the current question has expired.</translation>
    </message>
    <message id="TxtConfirmOrSkip">
        <source>Confirm your choice or skip the question.&#xd;
To delete the choice, click on &quot;Cancel&quot;.</source>
        <translation>Confirm your choice or skip the question.&#xd;
To delete the choice, click on &quot;Cancel&quot;.</translation>
    </message>
    <message id="TxtTimeExpiredConfirm">
        <source>Time expired. Confirm your choice or skip the question.</source>
        <translation>Time expired. Confirm your choice or skip the question.</translation>
    </message>
    <message id="TxtValidate">
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message id="TxtSkip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="TxtCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="TxtClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="TxtSend">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="TxtOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TxtTestEndsIn">
        <source>THE TEST WILL END IN %s MINUTES.&#xd;
At the end, the questions not yet dealt with will be considered &quot;skipped&quot;.</source>
        <translation>THE TEST WILL END IN %s MINUTES.&#xd;
At the end, the questions not yet dealt with will be considered &quot;skipped&quot;.</translation>
    </message>
    <message id="TxtUpdateIntro">
        <source>The application will search for an updated version of Veltro Quizmark CLIENT on the author's WEB site.&#xd;
An active Internet connection is necessary.&#xd;
If this workstation is already connected to Veltro LAB / CLASS / TEACHER, it will be disconnected.&#xd;
Do you want to proceed?</source>
        <translation>The application will search for an updated version of Veltro Quizmark CLIENT on the author's WEB site.&#xd;
An active Internet connection is necessary.&#xd;
If this workstation is already connected to Veltro LAB / CLASS / TEACHER, it will be disconnected.&#xd;
Do you want to proceed?</translation>
    </message>
    <message id="TxtUpdateNone">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) is the latest released by the author.&#xd;
No update is currently available.</source>
        <translation>The version of Veltro Quizmark CLIENT currently installed (%s) is the latest released by the author.&#xd;
No update is currently available.</translation>
    </message>
    <message id="TxtUpdateAvailable">
        <source>The version of Veltro Quizmark CLIENT currently installed (%s) will be updated to the latest one released by the author (%s).&#xd;
The procedure could take a few minutes.&#xd;
To proceed click on &quot;OK&quot;, to interrupt click on &quot;Cancel&quot;.</source>
        <translation>The version of Veltro Quizmark CLIENT currently installed (%s) will be updated to the latest one released by the author (%s).&#xd;
The procedure could take a few minutes.&#xd;
To proceed click on &quot;OK&quot;, to interrupt click on &quot;Cancel&quot;.</translation>
    </message>
    <message id="TxtUpdateError">
        <source>There were some problems in the update process.&#xd;
The error message is: &#xd;
%s</source>
        <translation>There were some problems in the update process.&#xd;
The error message is: &#xd;
%s</translation>
    </message>
    <message id="TxtUpdateNotWhileConnected">
        <source>The update procedure is not allowed while connected to the teacher's server.</source>
        <translation>The update procedure is not allowed while connected to the teacher's server.</translation>
    </message>
    <message id="TxtUpdateInfoUnreadable">
        <source>The information about the updated version of Veltro Quizmark CLIENT is not readable.&#xd;
It could be a connection issue with the author's WEB site.&#xd;
Retry the update procedure later.</source>
        <translation>The information about the updated version of Veltro Quizmark CLIENT is not readable.&#xd;
It could be a connection issue with the author's WEB site.&#xd;
Retry the update procedure later.</translation>
    </message>
    <message id="TxtAccessibleTools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="TxtAccessibleLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="TxtSettingsNotSaved">
        <source>Veltro Quizmark CLIENT is not able to save the setting.&#xd;
Check the access permissions to computer folders.</source>
        <translation>Veltro Quizmark CLIENT is not able to save the setting.&#xd;
Check the access permissions to computer folders.</translation>
    </message>
    <message id="TxtDataFolderNotWritable">
        <source>Veltro Quizmark CLIENT cannot write into its data folder:&#xd;
%s&#xd;
Tests and answers cannot be saved. Close the application and check the access permissions to computer folders.</source>
        <translation>Veltro Quizmark CLIENT cannot write into its data folder:&#xd;
%s&#xd;
Tests and answers cannot be saved. Close the application and check the access permissions to computer folders.</translation>
    </message>
    <message id="TxtServerUnreachable">
        <source>%s cannot be reached. Check the address with your teacher; still trying...</source>
        <translation>%s cannot be reached. Check the address with your teacher; still trying...</translation>
    </message>
    <message id="TxtMoveKeys">
        <source>WITH THE KEYBOARD: CHOOSE AN ITEM WITH THE ARROW KEYS AND MOVE IT WITH CTRL+UP OR CTRL+DOWN.</source>
        <translation>WITH THE KEYBOARD: CHOOSE AN ITEM WITH THE ARROW KEYS AND MOVE IT WITH CTRL+UP OR CTRL+DOWN.</translation>
    </message>
    <message id="TxtFiveMinutesLeft">
        <source>Five minutes left.</source>
        <translation>Five minutes left.</translation>
    </message>
    <message id="TxtOneMinuteLeft">
        <source>One minute left.</source>
        <translation>One minute left.</translation>
    </message>
    <message id="TxtQuestionTimeEnding">
        <source>%s seconds left for this question.</source>
        <translation>%s seconds left for this question.</translation>
    </message>
    <message id="TxtTimeLeftName">
        <source>Time left: %s</source>
        <translation>Time left: %s</translation>
    </message>
    <message id="TxtStripName">
        <source>Questions of the Test</source>
        <translation>Questions of the Test</translation>
    </message>
    <message id="TxtStripCell">
        <source>Question %s, %s</source>
        <translation>Question %s, %s</translation>
    </message>
    <message id="TxtStripOpen">
        <source>open</source>
        <translation>open</translation>
    </message>
    <message id="TxtStripCurrent">
        <source>on screen</source>
        <translation>on screen</translation>
    </message>
    <message id="TxtStripSkipped">
        <source>skipped</source>
        <translation>skipped</translation>
    </message>
    <message id="TxtStripConfirmed">
        <source>confirmed</source>
        <translation>confirmed</translation>
    </message>
    <message id="TxtOrderingName">
        <source>Items to put in order</source>
        <translation>Items to put in order</translation>
    </message>
    <message id="TxtMatchingName">
        <source>Items to match with the left column</source>
        <translation>Items to match with the left column</translation>
    </message>
    <message id="TxtItemPosition">
        <source>%s, position %s of %s</source>
        <translation>%s, position %s of %s</translation>
    </message>
    <message id="TxtPictureName">
        <source>Picture: press Enter to enlarge it</source>
        <translation>Picture: press Enter to enlarge it</translation>
    </message>
    <message id="TxtFormulaName">
        <source>Formula: %s</source>
        <translation>Formula: %s</translation>
    </message>
    <message id="TxtHighContrast">
        <source>High contrast</source>
        <translation>High contrast</translation>
    </message>
    <message id="TxtTimeUsedName">
        <source>Time used: %s%</source>
        <translation>Time used: %s%</translation>
    </message>
</context>
</TS>
